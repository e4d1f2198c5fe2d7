// The manual window's contents list and find box: bands, jumps, the walk
// through the occurrences of a word, the two messages and their resets.
#include "ManualWindowFixture.h"

#include "helpwindows/ManualContents.h"
#include "platform/text/Strings.h"

#include <QTest>

#include <algorithm>
#include <cctype>

namespace {

// Each char is cast to unsigned char before tolower, because a negative char value would be out of
// tolower's range. Lowering is per byte.
std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Every 0-based start of `find` in `text`, ignoring case, overlaps included.
std::vector<int> Occurrences(const std::string& text, const std::string& find) {
  std::vector<int> starts;
  const std::string lowerText = Lower(text);
  // The search restarts at at + 1 rather than past the match, so overlapping matches count: for
  // "aa" in "baaab" this yields 1 and 2.
  for (size_t at = lowerText.find(Lower(find)); at != std::string::npos; at = lowerText.find(Lower(find), at + 1)) {
    starts.push_back(static_cast<int>(at));
  }
  return starts;
}

void ClickContents(ManualWindow& window, int y) {
  // The click is at x = 60, and y selects the 14-pixel band of the contents list.
  QTest::mouseClick(window.StaticText1.QtWidget(), Qt::LeftButton, {}, QPoint(60, y));
}

void PressF(ManualWindow& window) { QTest::keyClick(window.Manual.QtWidget(), Qt::Key_F); }

void TypeAndReturn(ManualWindow& window, const std::string& text) {
  window.FindString.SetText("");
  // The box is cleared and the text typed key by key, so the box reacts as it would to typing
  // before Return is pressed.
  QTest::keyClicks(window.FindString.QtWidget(), QString::fromStdString(text));
  QTest::keyClick(window.FindString.QtWidget(), Qt::Key_Return);
}

// The message that ends the walk through "menu" once its last occurrence has been passed.
const std::string kLastMenuMessage = "No more occurrences of \"menu\" were found.";

}  // namespace

using ManualContentsList = ManualWindowFixture;
using ManualFind = ManualWindowFixture;

TEST(ManualContentsBands, TakeClicksByFourteenPixelBands) {
  // For 1 ≤ y ≤ 168 the label is (y − 1) / 14 + 1; for example 57 gives 56 / 14 + 1 = 5 and 168
  // gives 12. y = 0, negative values and anything from 169 up give 0, meaning no label.
  const std::vector<std::pair<int, int>> rows = {{-3, 0}, {0, 0},  {1, 1},    {14, 1},  {15, 2},
                                                 {28, 2}, {57, 5}, {168, 12}, {169, 0}, {400, 0}};
  for (const auto& [y, label] : rows) EXPECT_EQ(ManualContents::LabelAt(y), label) << "y = " << y;
}

TEST_F(ManualContentsList, DrawsItsLabelsOnTheBandsThatTakeTheClicks) {
  ManualWindow& window = Shown();
  const QImage image = window.StaticText1.QtWidget()->grab().toImage();
  // A label's underline is the one row of its line with a long unbroken blue run.
  std::vector<int> underlines;
  for (int y = 0; y < image.height(); ++y) {
    int run = 0;
    int longest = 0;
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      // A pixel counts as blue only with blue above 200 and red and green below 60. Any other
      // pixel resets the run, and a run of 25 marks the row as an underline.
      run = pixel.blue() > 200 && pixel.red() < 60 && pixel.green() < 60 ? run + 1 : 0;
      longest = std::max(longest, run);
    }
    if (longest >= 25) underlines.push_back(y);
  }
  // There must be exactly twelve underline rows, and row k must fall inside band k + 1, so the
  // drawing and the hit test agree.
  ASSERT_EQ(underlines.size(), 12u);
  for (size_t k = 0; k < underlines.size(); ++k) {
    EXPECT_EQ(ManualContents::LabelAt(underlines[k]), static_cast<int>(k) + 1) << "label " << k + 1;
  }
}

TEST_F(ManualContentsList, EveryLabelSelectsItsTargetWithItsLineOnTop) {
  ManualWindow& window = Shown();
  for (int k = 1; k <= ManualContents::kEntryCount; ++k) {
    const std::string anchor(ManualContents::kEntries.at(static_cast<size_t>(k - 1)).anchor);
    // 14k − 7 is the middle of band k; for k = 1 that is y = 7, within 1..14.
    ClickContents(window, 14 * k - 7);
    const std::string selected = window.Manual.SelText();
    // The selection is the anchor without its last character, ignoring case. SelStart is 0-based
    // and InStr is 1-based, hence the + 1.
    EXPECT_EQ(Lower(selected), Lower(anchor.substr(0, anchor.size() - 1))) << "label " << k;
    EXPECT_EQ(window.Manual.SelStart() + 1, Platform::InStr(window.Manual.Text(), anchor)) << "label " << k;
    EXPECT_TRUE(LineOfSelectionOnTop(window.Manual)) << "label " << k;
    EXPECT_TRUE(window.Manual.QtWidget()->hasFocus()) << "label " << k;
  }
  EXPECT_EQ(window.Manual.SelText(), "Dropping Files or Folders");
  ClickContents(window, 14 * 10 - 7);
  // Label 10's anchor differs in case from the text, so the jump only works because the search
  // ignores case.
  EXPECT_EQ(window.Manual.SelText(), "The View Page Button") << "found ignoring case";
  ClickContents(window, 14 * 6 - 7);
  EXPECT_EQ(window.Manual.SelText(), "Comments in HTML code");
  // After jumping to label 6, the first visible line is the line of the selection start.
  EXPECT_EQ(window.Manual.ScrollPosition(), window.Manual.LineNumAtCharPos(window.Manual.SelStart()));
}

TEST_F(ManualContentsList, AClickOutsideTheBandsSearchesNothingButFocusesTheText) {
  ManualWindow& window = Shown();
  window.Manual.SetSelStart(40);
  // All three y values fall outside the bands. Focus starts in FindString each time, so the test
  // proves the click moves the focus while the selection stays put.
  for (int y : {0, 169, 190}) {
    window.FindString.SetFocus();
    ClickContents(window, y);
    EXPECT_EQ(window.Manual.SelStart(), 40) << "y = " << y;
    EXPECT_EQ(window.Manual.SelLength(), 0) << "y = " << y;
    EXPECT_TRUE(window.Manual.QtWidget()->hasFocus()) << "y = " << y;
  }
}

TEST_F(ManualContentsList, AnAnchorThatIsNotInTheTextChangesNothing) {
  ManualWindow& window = Shown();
  window.Manual.SetSelStart(100);
  window.Manual.SetSelLength(5);
  const int scroll = window.Manual.ScrollPosition();
  // The text is replaced and the caret set before the search, so the unchanged SelStart and scroll
  // show the missed anchor moved nothing.
  window.Manual.SetText("A manual without the paragraph.");
  window.Manual.SetSelStart(2);
  window.Find("Quillmere removes ");
  EXPECT_EQ(window.Manual.SelStart(), 2);
  EXPECT_EQ(window.Manual.SelLength(), 0);
  EXPECT_EQ(window.Manual.ScrollPosition(), scroll);
}

TEST_F(ManualFind, WalksThroughEveryMenuThenSaysThereAreNoMore) {
  ManualWindow& window = Shown();
  const std::vector<int> expected = Occurrences(window.Manual.Text(), "menu");
  ASSERT_GE(expected.size(), 5u);
  TypeAndReturn(window, "menu");
  EXPECT_TRUE(window.FindMoreMsg.Visible());
  EXPECT_TRUE(window.Manual.QtWidget()->hasFocus()) << "so that F finds the next";
  std::vector<int> found = {window.Manual.SelStart()};
  EXPECT_TRUE(LineOfSelectionOnTop(window.Manual));
  // The bound of expected.size() + 3 stops the loop if F keeps finding matches. The loop ends as
  // soon as a message appears.
  while (found.size() < expected.size() + 3 && Messages().empty()) {
    PressF(window);
    if (!Messages().empty()) break;
    EXPECT_EQ(window.Manual.SelLength(), 4);
    EXPECT_TRUE(LineOfSelectionOnTop(window.Manual)) << "match at " << window.Manual.SelStart();
    // FoundAtChar is the 1-based position of the match plus one, so the next search starts one
    // character later. A match at 0-based 10 gives 12.
    EXPECT_EQ(window.FoundAtChar, window.Manual.SelStart() + 2);
    found.push_back(window.Manual.SelStart());
  }
  EXPECT_EQ(found, expected);
  EXPECT_EQ(Messages(), std::vector<std::string>{kLastMenuMessage});
  // The first dialog request is the "no more" note, with no explanation and a single OK button.
  const Platform::DialogRequest& request = responder.Requests().front();
  EXPECT_EQ(request.icon, Platform::DialogIcon::Note);
  EXPECT_EQ(request.explanation, "");
  EXPECT_EQ(request.buttons, std::vector<std::string>{"OK"});
  // Reaching the end resets the whole search: the position, the box, the Find button and the hint.
  // The selection collapses to the start of the last match.
  EXPECT_EQ(window.FoundAtChar, 0);
  EXPECT_EQ(window.FindString.Text(), "");
  EXPECT_FALSE(window.FindInManual.Enabled());
  EXPECT_FALSE(window.FindMoreMsg.Visible());
  EXPECT_EQ(window.Manual.SelLength(), 0);
  EXPECT_EQ(window.Manual.SelStart(), expected.back()) << "the caret stays where the selection began";
}

TEST_F(ManualFind, FindsOverlappingMatches) {
  ManualWindow& window = Shown();
  window.Manual.SetText("baaab");
  // In "baaab", the first "aa" is at 0-based 1 and FoundAtChar becomes 3. The second search starts
  // there and finds "aa" at 2, ignoring case, and the third search finds nothing more.
  window.FindTheString("aa", window.FoundAtChar);
  EXPECT_EQ(window.Manual.SelStart(), 1);
  EXPECT_EQ(window.FoundAtChar, 3);
  window.FindTheString("AA", window.FoundAtChar);
  EXPECT_EQ(window.Manual.SelStart(), 2);
  EXPECT_EQ(window.Manual.SelText(), "aa");
  window.FindTheString("aa", window.FoundAtChar);
  EXPECT_EQ(Messages(), std::vector<std::string>{"No more occurrences of \"aa\" were found."});
}

TEST_F(ManualFind, AFirstMissSaysNotFoundAndResetsTheBox) {
  ManualWindow& window = Shown();
  TypeAndReturn(window, "xyz");
  // A miss on the first search gets the short "not found" wording, not the "No more occurrences"
  // one.
  EXPECT_EQ(Messages(), std::vector<std::string>{"\"xyz\" not found."});
  EXPECT_EQ(window.FindString.Text(), "");
  EXPECT_FALSE(window.FindInManual.Enabled());
  EXPECT_FALSE(window.FindMoreMsg.Visible());
  EXPECT_EQ(window.FoundAtChar, 0);
}

TEST_F(ManualFind, ANewTextContinuesAfterTheLastMatchWithoutWrapping) {
  ManualWindow& window = Shown();
  TypeAndReturn(window, "menu");
  const int menuAt = window.Manual.SelStart();
  TypeAndReturn(window, "the");
  // A new word continues from one character after the previous match instead of from the top: the
  // expected start is the first "the" in the text after menuAt + 1.
  EXPECT_EQ(window.Manual.SelStart(),
            Occurrences(window.Manual.Text().substr(static_cast<size_t>(menuAt) + 1), "the").front() + menuAt + 1);
  TypeAndReturn(window, "QUILLMERE MANUAL");
  // The title lies before the current position and the search does not wrap, so this is a "no
  // more" failure. That failure resets the position to 0, so the retry finds the title at 0
  // without a second message.
  EXPECT_EQ(Messages(), std::vector<std::string>{"No more occurrences of \"QUILLMERE MANUAL\" were found."});
  TypeAndReturn(window, "QUILLMERE MANUAL");
  EXPECT_EQ(window.Manual.SelStart(), 0) << "after a failure the search starts at the top";
  EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(ManualFind, AContentsJumpLeavesTheSearchWhereItWas) {
  ManualWindow& window = Shown();
  const std::vector<int> menus = Occurrences(window.Manual.Text(), "menu");
  TypeAndReturn(window, "menu");
  const std::int32_t foundAt = window.FoundAtChar;
  // A jump through the contents list leaves FoundAtChar untouched, so F goes on to the second
  // "menu" rather than searching from the jump target.
  ClickContents(window, 14 * 12 - 7);
  EXPECT_EQ(window.FoundAtChar, foundAt);
  PressF(window);
  EXPECT_EQ(window.Manual.SelStart(), menus.at(1));
}

TEST_F(ManualFind, FindButtonFollowsTheBoxAndAnEmptyBoxSearchesNothing) {
  ManualWindow& window = Shown();
  // Typing one character enables the button. The search ignores case, so "m" selects a capital
  // "M".
  QTest::keyClicks(window.FindString.QtWidget(), "m");
  EXPECT_TRUE(window.FindInManual.Enabled());
  window.FindInManual.Push();
  EXPECT_EQ(window.Manual.SelText(), "M");
  const std::int32_t foundAt = window.FoundAtChar;
  // Clearing the box disables the button but leaves the hint visible. Only Return in the empty box
  // hides it, and F with an empty box neither moves the selection nor shows a message.
  window.FindString.SetText("");
  EXPECT_FALSE(window.FindInManual.Enabled());
  EXPECT_TRUE(window.FindMoreMsg.Visible());

  QTest::keyClick(window.FindString.QtWidget(), Qt::Key_Return);
  EXPECT_FALSE(window.FindMoreMsg.Visible());
  PressF(window);  // with the box empty
  EXPECT_EQ(window.FoundAtChar, foundAt);
  EXPECT_EQ(window.Manual.SelText(), "M");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(ManualFind, TakesAnyTextAsPlainTextUpToOneHundredCharacters) {
  struct Row {
    std::string text;
    bool found;
  };
  const std::vector<Row> rows = {
      {"Smart Handling\t", true}, {"\"Date + Time\"", true}, {".*", false}, {"(\\d+)?[", false}, {"anag", true},
      {"caf\xc3\xa9", false}};
  ManualWindow& window = Shown();
  for (const Row& row : rows) {
    // FoundAtChar is reset for every row, so each row searches the manual from its start.
    window.FoundAtChar = 0;
    window.FindTheString(row.text, 0);
    if (row.found) {
      EXPECT_EQ(Lower(window.Manual.SelText()), Lower(row.text)) << row.text;
    } else {
      ASSERT_FALSE(Messages().empty()) << row.text;
      EXPECT_EQ(Messages().back(), "\"" + row.text + "\" not found.");
    }
  }
  window.FindString.SetText("");
  // 120 characters are typed but the box keeps only 100.
  QTest::keyClicks(window.FindString.QtWidget(), QString(120, QLatin1Char('x')));
  EXPECT_EQ(window.FindString.Text(), std::string(100, 'x'));
}
