// The manual window as it is built: the stressed words, its place, its
// focus, its cursor and its end.
#include "ManualWindowFixture.h"

#include "core/MenuBar1.h"
#include "helpwindows/ManualText.h"
#include "platform/text/Strings.h"

#include <QApplication>
#include <QCursor>
#include <QMainWindow>
#include <QTest>

namespace {

// The colour each stressed word must carry; the character just after each word is checked against
// black instead.
constexpr Platform::Color kStressColor{255, 0, 25};
constexpr Platform::Color kBlack{0, 0, 0};

// Counts every occurrence of find in text, overlapping ones included. InStrB gives a 1-based
// position and 0 when nothing is found, and each search resumes one past the last hit's start; no
// hit gives 0.
int Count(const std::string& text, const std::string& find) {
  int count = 0;
  for (std::int64_t at = Platform::InStrB(text, find); at > 0; at = Platform::InStrB(at + 1, text, find)) ++count;
  return count;
}

// Checks the stressed sentence of a built window. Each stressed word occurs exactly once, so
// building or showing never inserts it twice, and only those words are bold and coloured.
void ExpectStressedOnce(const ManualWindow& window) {
  const std::string text = window.Manual.Text();
  const std::string sentence = "However, you should NOT move it manually and you should NEVER rename it.";
  const std::int64_t at = Platform::InStrB(text, sentence);
  ASSERT_GT(at, 0);
  EXPECT_EQ(Count(text, "NOT "), 1);
  EXPECT_EQ(Count(text, "NEVER "), 1);
  EXPECT_EQ(text.size(), ManualText::kText.size() + 10);
  const Platform::StyledText styles = window.Manual.StyledText();
  // at is 1-based, so at - 1 is the sentence's 0-based start. "NOT" sits 20 characters in, after
  // "However, you should ", and "NEVER" sits 56 in; the checked lengths 4 and 6 cover each word
  // with the space after it.
  const int notAt = static_cast<int>(at - 1) + 20;
  const int neverAt = static_cast<int>(at - 1) + 56;
  for (int start : {notAt, neverAt}) {
    const int length = start == notAt ? 4 : 6;
    EXPECT_TRUE(styles.Bold(start, length));
    EXPECT_EQ(styles.TextColor(start, length), kStressColor);
    EXPECT_FALSE(styles.Bold(start + length, 1)) << "the words after stay plain";
    EXPECT_EQ(styles.TextColor(start + length, 1), kBlack);
  }
  // Nothing from the start of the text up to "NOT" is bold.
  EXPECT_FALSE(styles.Bold(0, notAt));
  EXPECT_EQ(window.Manual.SelStart(), 0);
  EXPECT_EQ(window.Manual.SelLength(), 0);
  EXPECT_TRUE(window.Manual.ReadOnly());
}

}  // namespace

using ManualWindowBuilt = ManualWindowFixture;

// Printing builds the window without showing it, so the stress must already be there while hidden.
// Show must not stress the words again, and after Close the rebuilt window stresses them once.
TEST_F(ManualWindowBuilt, StressesNotAndNeverOnceWhenBuiltHiddenShownAndBuiltAgain) {
  ManualWindow& hidden = ManualWindow::instance();  // as printing builds it
  EXPECT_FALSE(hidden.Visible());
  ExpectStressedOnce(hidden);

  ManualWindow& shown = Shown();
  EXPECT_EQ(&shown, &hidden) << "the Help menu shows the window printing built";
  ExpectStressedOnce(shown);

  shown.CloseManual.Push();
  EXPECT_FALSE(ManualWindow::exists()) << "Close destroys the window";
  // Close only schedules the deletion; carrying it out here lets Shown() build a new window.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ExpectStressedOnce(Shown());
}

TEST_F(ManualWindowBuilt, StartsWithItsLayoutState) {
  ManualWindow& window = ManualWindow::instance();
  EXPECT_EQ(window.Title(), " Manual");
  EXPECT_EQ(window.Width(), 495);
  EXPECT_EQ(window.Height(), 370);
  EXPECT_EQ(window.MinWidth(), 495);
  EXPECT_EQ(window.MinHeight(), 370);
  EXPECT_EQ(window.ShownMenuBar(), &MenuBar1::instance());
  EXPECT_EQ(window.FoundAtChar, 0);
  EXPECT_EQ(window.FindString.Text(), "");
  EXPECT_EQ(window.FindString.LimitText(), 100);
  EXPECT_FALSE(window.FindInManual.Enabled());
  EXPECT_FALSE(window.FindMoreMsg.Visible());
  EXPECT_EQ(window.StaticText1.LineHeight(), 14);
}

// Close keeps the window's place in ManualLeft and ManualTop. A kept place is used only when both
// are nonzero, so rows with a 0 edge open at the layout place and only 210,140 moves the window.
TEST_F(ManualWindowBuilt, ReopensWhereItWasClosedWhenBothEdgesAreKept) {
  const ManualWindow& first = Shown();
  const int layoutLeft = first.Left();
  const int layoutTop = first.Top();
  ManualWindow::built().Close();
  EXPECT_EQ(GlobalThings::ManualLeft, layoutLeft);
  EXPECT_EQ(GlobalThings::ManualTop, layoutTop);

  struct Row {
    std::int32_t left, top;
    bool moves;
  };
  for (const Row& row : {Row{0, 0, false}, Row{0, 140, false}, Row{210, 0, false}, Row{210, 140, true}}) {
    GlobalThings::ManualLeft = row.left;
    GlobalThings::ManualTop = row.top;
    // Deletes the window closed in the last round, so Shown() builds a new one that reads the
    // globals just set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ManualWindow& window = Shown();
    EXPECT_EQ(window.Left(), row.moves ? row.left : layoutLeft) << row.left << "," << row.top;
    EXPECT_EQ(window.Top(), row.moves ? row.top : layoutTop) << row.left << "," << row.top;
    EXPECT_EQ(window.Width(), 495) << "it reopens at its opening size";
    // The wider width shows that only the place carries to the next opening, not the size: each
    // round expects 495.
    window.SetWidth(600);
    window.Close();
  }
  // The last round closed at 210,140, and Close stored that.
  EXPECT_EQ(GlobalThings::ManualLeft, 210);
  EXPECT_EQ(GlobalThings::ManualTop, 140);
}

// Every activation, not just the first, moves focus to the find box. Focus is put on the manual
// text, another window is made active, and coming back finds the focus in the find box again.
TEST_F(ManualWindowBuilt, PutsTheFocusInTheFindBoxOnEveryActivation) {
  ManualWindow& window = Shown();
  window.QtWindow()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.QtWindow()));
  EXPECT_TRUE(window.FindString.QtWidget()->hasFocus());
  window.Manual.SetFocus();
  EXPECT_TRUE(window.Manual.QtWidget()->hasFocus());

  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  window.QtWindow()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.QtWindow()));
  EXPECT_TRUE(window.FindString.QtWidget()->hasFocus());
}

// Entering the manual text pushes an arrow override cursor and leaving removes it; null afterwards
// means no override is left behind.
TEST_F(ManualWindowBuilt, ShowsTheArrowOverTheTextAndGivesTheCursorBackAfter) {
  ManualWindow& window = Shown();
  QEvent enter(QEvent::Enter);
  QCoreApplication::sendEvent(window.Manual.QtWidget(), &enter);
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(window.Manual.QtWidget(), &leave);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
