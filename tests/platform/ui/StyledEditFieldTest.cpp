// A multi-line field's positions count the bytes of its UTF-8 text with CR
// as one character; its styles are set by range and for the selection, and
// it scrolls by shown lines.
#include "StyledFieldWindow.h"

#include "platform/text/Strings.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QMainWindow>
#include <QTest>
#include <QTextEdit>

#include <string>

using namespace StyledFieldTest;

namespace {

const Color kRed{255, 0, 25};

// "ü" and "ß" take two bytes, "€" three, the emoji four.
const std::string kMixedText = "Grüße\rwelt €\r\xF0\x9F\x98\x80x";

// Joins count copies of line, each ended by CR: Repeat("Line", 2) gives "Line\rLine\r", 10 bytes.
std::string Repeat(const std::string& line, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += line + "\r";
  return text;
}

}  // namespace

TEST(StyledEditField, SelectionCountsBytesWithCarriageReturnAsOne) {
  StyledFieldWindow window;
  // Byte offsets in kMixedText: G0 r1 ü2-3 ß4-5 e6 CR7 w8 … €13-15 CR16 emoji17-20 x21, 22 in all.
  // A start of 3 snaps back to 2. The length 3 is then counted from there, ends at 5 inside ß and
  // snaps back to 4, so the length reads 2.
  const struct {
    const char* name;
    int start;
    int length;
    const char* selected;
    int readStart;
    int readLength;
  } cases[] = {
      {"two-byte letters", 2, 4, "üß", 2, 4},
      {"the CR alone", 7, 1, "\r", 7, 1},
      {"across a line end", 6, 3, "e\rw", 6, 3},
      {"three-byte euro", 13, 3, "€", 13, 3},
      {"four-byte emoji", 17, 5, "\xF0\x9F\x98\x80x", 17, 5},
      {"start inside a letter falls back to it", 3, 3, "ü", 2, 2},
      {"past the end is clamped", 21, 9, "x", 21, 1},
      {"whole text", 0, 22, "Grüße\rwelt €\r\xF0\x9F\x98\x80x", 0, 22},
  };
  // The styled read-only Manual field and the plain Notes field must count positions the same way.
  for (EditField* field : {&window.Manual, &window.Notes}) {
    field->SetText(kMixedText);
    ASSERT_EQ(field->Text(), kMixedText);
    for (const auto& row : cases) {
      // Start is set before length; each case's length counts from the start as it reads back
      // after snapping.
      field->SetSelStart(row.start);
      field->SetSelLength(row.length);
      EXPECT_EQ(field->SelText(), row.selected) << field->Name() << ": " << row.name;
      EXPECT_EQ(field->SelStart(), row.readStart) << row.name;
      EXPECT_EQ(field->SelLength(), row.readLength) << row.name;
    }
  }
}

TEST(StyledEditField, AppendingAtTheTextsByteLengthAddsAtTheEnd) {
  StyledFieldWindow window;
  window.Notes.SetText(kMixedText);
  // Len gives the byte length, 22 here; a caret there inserts after the last byte.
  window.Notes.SetSelStart(static_cast<int>(Len(window.Notes.Text())));
  window.Notes.SetSelText("\r LOG  done\r");
  EXPECT_EQ(window.Notes.Text(), kMixedText + "\r LOG  done\r");
  // The caret ends after the inserted text.
  EXPECT_EQ(window.Notes.SelStart(), static_cast<int>(Len(window.Notes.Text())));
}

TEST(StyledEditField, RangesCarryBoldColourSizeAndFont) {
  StyledFieldWindow window;
  EditField& field = window.Manual;
  // Byte offsets: "Q:" is 0-1, "A:" 10-11, "grüne" 19-24 (six bytes, as ü takes two), "words"
  // 26-30.
  field.SetText("Q: Where?\rA: Here, in grüne words.\r");
  // Reads and writes the field itself, not a copy: after SetText this same object reports the new
  // styles.
  StyledText styles = field.StyledText();
  styles.SetBold(0, 2, true);
  styles.SetBold(10, 2, true);
  styles.SetTextColor(19, 6, kRed);  // "grüne"
  styles.SetTextSize(19, 6, 18);
  styles.SetFont(26, 5, "DejaVu Sans Mono");

  const std::string text = field.Text();
  for (int i = 0; i < static_cast<int>(text.size()); ++i) {
    const bool bold = i < 2 || (i >= 10 && i < 12);
    // Bold over a range is true only when every byte in it is bold: (0, 2) is, (0, 3) is not.
    EXPECT_EQ(styles.Bold(i, 1), bold) << "byte " << i;
  }
  EXPECT_TRUE(styles.Bold(0, 2));
  EXPECT_FALSE(styles.Bold(0, 3));
  EXPECT_EQ(styles.TextColor(19, 6), kRed);
  // Byte 25, the space after "grüne", keeps the default black.
  EXPECT_EQ(styles.TextColor(25, 1), (Color{0, 0, 0}));
  EXPECT_EQ(styles.TextSize(21, 1), 18);  // inside "ü"
  EXPECT_EQ(styles.TextSize(0, 1), 12);   // the field's own size
  EXPECT_EQ(styles.Font(26, 5), "DejaVu Sans Mono");

  // Setting unchanged text keeps the styles; any different text drops them back to the defaults.
  field.SetText(text);  // the same text: styles stay
  EXPECT_TRUE(styles.Bold(0, 2));
  field.SetText(text + "more");
  EXPECT_FALSE(styles.Bold(0, 1));
  EXPECT_EQ(styles.TextColor(19, 1), (Color{0, 0, 0}));
}

TEST(StyledEditField, TextInsertedAtTheCaretTakesTheStylesSetThere) {
  StyledFieldWindow window;
  EditField& field = window.Manual;
  field.SetText("However, you should move it manually and you should rename it.");
  for (const std::string word : {"move it manually", "rename it"}) {
    // InStrB gives a 1-based byte position, so subtracting one puts the caret just before the
    // word.
    field.SetSelStart(static_cast<int>(InStrB(field.Text(), word)) - 1);
    // With no selection, these set the style for text inserted at the caret, and the Sel getters
    // report it before any text is inserted.
    field.SetSelTextColor(kRed);
    field.SetSelBold(true);
    EXPECT_TRUE(field.SelBold());
    EXPECT_EQ(field.SelTextColor(), kRed);
    // "NOT " (4 bytes) goes in at 20, shifting "rename" from 52 to 56, so "NEVER " fills 56-61.
    field.SetSelText(word == "rename it" ? "NEVER " : "NOT ");
  }
  field.SetSelStart(0);
  EXPECT_EQ(field.Text(), "However, you should NOT move it manually and you should NEVER rename it.");
  EXPECT_EQ(field.SelLength(), 0);
  StyledText styles = field.StyledText();
  const std::string text = field.Text();
  for (int i = 0; i < static_cast<int>(text.size()); ++i) {
    const bool inserted = (i >= 20 && i < 24) || (i >= 56 && i < 62);
    EXPECT_EQ(styles.Bold(i, 1), inserted) << "byte " << i;
    EXPECT_EQ(styles.TextColor(i, 1) == kRed, inserted) << "byte " << i;
  }

  field.SetSelStart(16);
  field.SetSelLength(10);  // "ld NOT mov": partly bold
  EXPECT_FALSE(field.SelBold());
  // The size applies to bytes 16-25 only; byte 26, just past the selection, keeps the field's 12.
  field.SetSelTextSize(20);
  EXPECT_EQ(field.SelTextSize(), 20);
  EXPECT_EQ(styles.TextSize(26, 1), 12);
}

TEST(StyledEditField, AppendTextKeepsTheSelectionAndMovesACaretAtTheEnd) {
  StyledFieldWindow window;
  EditField& field = window.Notes;
  field.SetText("one\rtwo");
  // Selects "two", bytes 4 to 6.
  field.SetSelStart(4);
  field.SetSelLength(3);
  // Appending leaves a selection that stops short of the end where it was.
  field.AppendText("\rthree");
  EXPECT_EQ(field.Text(), "one\rtwo\rthree");
  EXPECT_EQ(field.SelText(), "two");
  field.SetSelStart(static_cast<int>(Len(field.Text())));
  // A caret already at the end moves on to the new end.
  field.AppendText("\rfour");
  EXPECT_EQ(field.SelStart(), static_cast<int>(Len(field.Text())));
}

TEST(StyledEditField, ReadOnlyFieldRefusesTypingButTakesTextFromCode) {
  StyledFieldWindow window;
  window.Show();
  window.Manual.SetText("fixed");
  window.Manual.SetFocus();
  // Typing into a read-only field's viewport changes nothing, while code can still insert at the
  // caret.
  QTest::keyClicks(window.Manual.QtArea()->viewport(), "typed");
  EXPECT_EQ(window.Manual.Text(), "fixed");
  window.Manual.SetSelStart(5);
  window.Manual.SetSelText(" text");
  EXPECT_EQ(window.Manual.Text(), "fixed text");
}

TEST(StyledEditField, ScrollsSoThatTheLineOfAPositionIsAtTheTop) {
  StyledFieldWindow window;
  window.Show();
  EditField& field = window.Manual;
  // A line far wider than the field wraps into several shown lines.
  const std::string longLine = Repeat("wrapped words", 12);
  // 40 lines of "Line" (5 bytes each with the CR), then the twelve "wrapped words" joined by
  // spaces into one line, then 200 more lines.
  std::string text = Repeat("Line", 40) + ReplaceAll(longLine, "\r", " ") + "\r" + Repeat("Later line", 200);
  field.SetText(text);
  QApplication::processEvents();

  // LineNumAtCharPos counts shown lines from 0, and a wrapped line counts as several.
  EXPECT_EQ(field.LineNumAtCharPos(0), 0);
  EXPECT_EQ(field.LineNumAtCharPos(5), 1);  // after the first CR
  const int wrappedStart = 40 * 5;
  EXPECT_EQ(field.LineNumAtCharPos(wrappedStart), 40);
  const int later = static_cast<int>(InStrB(text, "Later line")) - 1;
  const int laterLine = field.LineNumAtCharPos(later);
  EXPECT_GT(laterLine, 41) << "the long line is shown on several lines";

  for (int line : {0, 40, laterLine, laterLine + 30}) {
    // SetScrollPosition puts the given shown line at the top, and ScrollPosition reads it back,
    // past the wrapped line too.
    field.SetScrollPosition(line);
    EXPECT_EQ(field.ScrollPosition(), line);
  }
  field.SetScrollPosition(0);
  EXPECT_EQ(field.ScrollPosition(), 0);
}

// Qt scrolls a text area to its caret when it first shows; a scroll position
// set while the field was hidden holds all the same, a later selection wins.
TEST(StyledEditField, ScrollPositionSetWhileHiddenHoldsOnceShown) {
  // Runs twice: once with the scroll as the last thing set, once with a selection after it.
  for (const bool selectAfterwards : {false, true}) {
    SCOPED_TRACE(selectAfterwards ? "selected afterwards" : "scrolled last");
    StyledFieldWindow window;
    EditField& field = window.Manual;
    const std::string text = Repeat("Line", 300);
    field.SetText(text);
    // The caret at the last byte would have Qt scroll to the end on showing.
    field.SetSelStart(static_cast<int>(text.size()) - 1);
    field.SetScrollPosition(0);
    // Selecting again after the scroll makes the caret win once the field is shown.
    if (selectAfterwards) field.SetSelStart(static_cast<int>(text.size()) - 1);
    window.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.QtWindow()));
    QApplication::processEvents();
    if (selectAfterwards) {
      EXPECT_GT(field.ScrollPosition(), 200);
    } else {
      EXPECT_EQ(field.ScrollPosition(), 0);
    }
  }
}

// A hidden field holds a text set from code as it was given; it shows it
// once it appears, and answers for its selection and lines as a field that
// built its document at once (one with a TextChange, which hears of every
// text as it is set) answers.
TEST(StyledEditField, AHiddenFieldShowsTheTextSetWhileHiddenOnceItAppears) {
  const std::string text = kMixedText + "\r" + Repeat("Line", 50);
  StyledFieldWindow window;
  EditField& field = window.Manual;
  // While the field is hidden, the text is kept as given and the document is built only when the
  // field appears.
  field.SetVisible(false);
  field.SetText(text);
  EXPECT_EQ(field.Text(), text);
  field.SetVisible(true);
  window.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.QtWindow()));
  QApplication::processEvents();
  const auto* area = static_cast<const QTextEdit*>(field.QtWidget());
  // kMixedText gives 3 lines, its joining CR starts the fourth, and 50 "Line\r" leave an empty
  // line after the last CR: 3 + 50 + 1 = 54 blocks.
  EXPECT_EQ(area->document()->blockCount(), 54) << "the document was built as the field appeared";
  EXPECT_EQ(field.Text(), text);

  // The deferred field has no handler and atOnce has TextChange; the two must answer alike for
  // selection, lines and text.
  StyledFieldWindow deferred, atOnce;
  int changes = 0;
  atOnce.Manual.TextChange = [&] { ++changes; };
  for (StyledFieldWindow* each : {&deferred, &atOnce}) {
    each->Manual.SetVisible(false);
    each->Manual.SetText(text);
  }
  // TextChange ran once, for the single SetText on atOnce.
  EXPECT_EQ(changes, 1);
  for (StyledFieldWindow* each : {&deferred, &atOnce}) {
    // Byte 8 is the "w" of "welt", so five bytes give "welt ".
    each->Manual.SetSelStart(8);
    each->Manual.SetSelLength(5);
  }
  EXPECT_EQ(deferred.Manual.SelText(), "welt ");
  EXPECT_EQ(deferred.Manual.SelText(), atOnce.Manual.SelText());
  const int end = static_cast<int>(text.size());
  // The end position, past the last CR, must fall on the same line in both fields.
  EXPECT_EQ(deferred.Manual.LineNumAtCharPos(end), atOnce.Manual.LineNumAtCharPos(end));
  EXPECT_EQ(deferred.Manual.Text(), atOnce.Manual.Text());
}
