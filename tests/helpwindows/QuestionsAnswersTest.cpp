/*
 * Tests the Questions & Answers help window and its text. The text is checked as fifteen
 * carriage-return-ended lines at fixed offsets. A window built from it must open hidden and
 * read-only, with only the Question and Answer labels bold and the caret after the last answer,
 * and a later Show must still display the top. Close destroys the window so the next instance()
 * starts afresh, resizing moves the controls with the window, and the Preferences button opens one
 * window and reuses it.
 */
#include "helpwindows/QuestionsAnswers.h"

#include "../prefswindow/PrefsWindowFixture.h"
#include "OneHelpWindow.h"
#include "helpwindows/HelpTexts.h"
#include "helpwindows/HelpWindowOpeners.h"
#include "prefswindow/PrefsWindow.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QMainWindow>
#include <QScrollBar>
#include <QTextEdit>
#include <QtTest>

#include <string>
#include <vector>

namespace {

// One CR-ended line of the text: its 0-based start, its length without the CR, and, when not
// empty, its exact contents.
struct Line {
  int start;
  int length;
  std::string text;  // empty: not quoted
};

TEST(QuestionsAnswersText, HasItsFifteenLinesAtTheirPlaces) {
  const std::string text = HelpTexts::kQuestionsAnswers;
  // Each start is the previous start plus its length plus 1 for the CR: "Question:" at 0 with
  // length 9 puts the next line at 10. The zero-length lines are the blank lines between entries.
  const std::vector<Line> table = {
      {0, 9, "Question:"},
      {10, 131,
       "When I use Smart Handling in 'Date + Time' mode after having changed some files, I get the message that no "
       "files have been changed."},
      {142, 7, "Answer:"},
      {150, 365, ""},
      {516, 560, ""},
      {1077, 0, ""},
      {1078, 9, "Question:"},
      {1088, 229,
       "After I have used the Refresh Duplicate Web Folder command from the Manage menu and then use Smart Handing in "
       "'Date + Time' mode, I get the message that no files have been changed. But I did modify some files yesterday "
       "and today."},
      {1318, 7, "Answer:"},
      {1326, 206, ""},
      {1533, 0, ""},
      {1534, 9, "Question:"},
      {1544, 98, "Concerning Smart Handling, isn't it smarter to use 'File Size' as the default Smart Handling mode?"},
      {1643, 7, "Answer:"},
      {1651, 200, ""},
  };
  ASSERT_EQ(text.size(), 1852u);
  EXPECT_EQ(text.back(), '\r');
  EXPECT_EQ(text.find('\n'), std::string::npos);
  // Only CR and printable ASCII are allowed: no tabs, no LF and no bytes above 126.
  for (char c : text) EXPECT_TRUE(c == '\r' || (c >= 32 && c < 127)) << int(c);
  size_t start = 0;
  for (size_t n = 0; n < table.size(); ++n) {
    SCOPED_TRACE("line " + std::to_string(n + 1));
    // Each line must end in a CR; a missing one stops the test, since every later start would be
    // off.
    const size_t end = text.find('\r', start);
    ASSERT_NE(end, std::string::npos);
    EXPECT_EQ(static_cast<int>(start), table[n].start);
    EXPECT_EQ(static_cast<int>(end - start), table[n].length);
    if (!table[n].text.empty()) {
      EXPECT_EQ(text.substr(start, end - start), table[n].text);
    }
    start = end + 1;
  }
  // Nothing follows the fifteenth CR, so the text ends exactly at 1852.
  EXPECT_EQ(start, text.size());
}

class QuestionsAnswersTest : public OneHelpWindow<QuestionsAnswers> {};

// Tells whether a character lies in a bold label. The lengths 8 and 6 are one shorter than
// "Question:" and "Answer:", so the colon stays plain: position 8 is the colon after the first
// "Question" and is not bold.
bool InLabel(int position) {
  const int labels[][2] = {{0, 8}, {142, 6}, {1078, 8}, {1318, 6}, {1534, 8}, {1643, 6}};
  for (const auto& label : labels) {
    if (position >= label[0] && position < label[0] + label[1]) return true;
  }
  return false;
}

void ExpectOpeningState(QuestionsAnswers& window) {
  const Platform::StyledText styles = window.textField.StyledText();
  ASSERT_EQ(window.textField.Text(), HelpTexts::kQuestionsAnswers);
  // Each of the 1852 characters is checked on its own, and the first mismatch stops the loop
  // instead of flooding the output.
  for (int position = 0; position < 1852; ++position)
    ASSERT_EQ(styles.Bold(position, 1), InLabel(position)) << "at " << position;
  // 1851 is the final CR, which follows the last answer (1651 + 200).
  EXPECT_EQ(window.textField.SelStart(), 1851);
  EXPECT_EQ(window.textField.SelLength(), 0);
  EXPECT_TRUE(window.textField.ReadOnly());
}

TEST_F(QuestionsAnswersTest, OpensWithTheLabelsBoldAndTheCaretAfterTheLastAnswer) {
  QuestionsAnswers& window = QuestionsAnswers::instance();
  EXPECT_FALSE(window.Visible());
  EXPECT_EQ(window.Title(), "Questions & Answers");
  ExpectOpeningState(window);
}

// Qt brings the caret into view when a field is first shown; the top of the
// text must still be what shows once the window is up and laid out.
TEST_F(QuestionsAnswersTest, ShowsTheFirstLineOnceShownAndLaidOut) {
  QuestionsAnswers& window = QuestionsAnswers::instance();
  window.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.QtWindow()));
  // The short wait lets the layout and any scroll to the caret happen first. A nonzero maximum
  // proves the text overflows, so a value of 0 really means the top shows while the caret stays at
  // 1851.
  QTest::qWait(50);
  EXPECT_GT(window.textField.QtArea()->verticalScrollBar()->maximum(), 0);
  EXPECT_EQ(window.textField.QtArea()->verticalScrollBar()->value(), 0);
  EXPECT_EQ(window.textField.ScrollPosition(), 0);
  EXPECT_EQ(window.textField.SelStart(), 1851);
}

TEST_F(QuestionsAnswersTest, ClosingAndOpeningAgainStartsAfresh) {
  QuestionsAnswers& first = QuestionsAnswers::instance();
  first.Show();
  // Selection and height are changed so the rebuilt window can show that none of them carries
  // over.
  first.textField.SetSelStart(3);
  first.textField.SetSelLength(20);
  first.SetHeight(600);
  first.CloseiWebButton.Push();
  EXPECT_FALSE(QuestionsAnswers::exists());
  DeleteClosedWindows();
  QuestionsAnswers& next = QuestionsAnswers::instance();
  EXPECT_EQ(next.Height(), 370);
  ExpectOpeningState(next);
}

TEST_F(QuestionsAnswersTest, ControlsFollowTheResizedWindow) {
  QuestionsAnswers& window = QuestionsAnswers::instance();
  window.Show();
  EXPECT_EQ(window.MinWidth(), 495);
  EXPECT_EQ(window.MinHeight(), 370);
  window.SetWidth(600);
  window.SetHeight(500);
  // At 600 by 500 the field keeps 20-pixel left, top and right margins (20 + 560 = 580 = 600 -
  // 20). The button's right and bottom edges sit 20 from the window's (510 + 70, 460 + 20).
  EXPECT_EQ(window.textField.GetBounds(), (Platform::Bounds{20, 20, 560, 413}));
  EXPECT_EQ(window.CloseiWebButton.GetBounds(), (Platform::Bounds{510, 460, 70, 20}));
  // The window offers no maximize button.
  EXPECT_FALSE(window.QtWindow()->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

// The Preferences window's "Questions and Answers" shows the one window and
// brings it forward when it is open already.
class QuestionsAnswersFromPrefsTest : public PrefsWindowFixture {
 protected:
  void SetUp() override {
    PrefsWindowFixture::SetUp();
    // Connecting sets PrefsWindow::ShowQuestionsAnswers. TearDown sets it back to null after
    // closing any open window and before the base teardown.
    HelpWindowOpeners::Connect();
  }
  void TearDown() override {
    if (QuestionsAnswers::exists()) QuestionsAnswers::built().Close();
    PrefsWindow::ShowQuestionsAnswers = nullptr;
    PrefsWindowFixture::TearDown();
  }
};

TEST_F(QuestionsAnswersFromPrefsTest, ButtonShowsTheOneWindow) {
  PrefsWindow& prefs = PrefsWindow::instance();
  EXPECT_EQ(prefs.FAQs.Caption(), "Questions and Answers");
  // The second push must reuse the window: the same object, with one window of that class not yet
  // closed.
  prefs.FAQs.Push();
  ASSERT_TRUE(QuestionsAnswers::exists());
  QuestionsAnswers& shown = QuestionsAnswers::built();
  EXPECT_TRUE(shown.Visible());
  prefs.FAQs.Push();
  EXPECT_EQ(&QuestionsAnswers::built(), &shown);
  EXPECT_EQ(LiveWindowsOfClass("QuestionsAnswers"), 1);
}

}  // namespace
