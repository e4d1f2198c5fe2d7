// The manual's text: its form (ASCII, CR lines, the headings with their
// TABs and the spacing around them) and the anchors of the contents list,
// each of which must first occur at its own target.
#include "helpwindows/ManualContents.h"
#include "helpwindows/ManualText.h"
#include "platform/text/Strings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const std::string kText(ManualText::kText);

std::vector<std::string> Lines() {
  std::vector<std::string> lines;
  size_t from = 0;
  // The text is split at each CR, and anything after the last CR is dropped. The text ends with a
  // CR, so nothing is lost: "a\rb\r" gives {"a", "b"}.
  for (size_t cr = kText.find('\r'); cr != std::string::npos; cr = kText.find('\r', from)) {
    lines.push_back(kText.substr(from, cr - from));
    from = cr + 1;
  }
  return lines;
}

// The tabs belong to the heading lines. Introduction has none and Optimizing Images has two, 12 in
// total, which matches the count checked at the end of the heading test.
const std::vector<std::string> kHeadings = {
    "Introduction",      "Smart Handling\t",       "About Optimizing\t", "Optimizing Images\t\t",
    "The Log\t",         "The Configure Menu\t",   "The Manage Menu\t",  "The Select Button\t",
    "The Stop Button\t", "The View Page Button\t", "Preferences\t",      "Dropping Files or Folders\t"};

// The 0-based position of the line that begins at or before `position`.
size_t LineStart(size_t position) {
  // The search starts at position − 1, so a CR directly before the position counts. In "ab\rcd",
  // position 3 finds the CR at 2 and returns 3.
  const size_t cr = kText.rfind('\r', position == 0 ? 0 : position - 1);
  return cr == std::string::npos || position == 0 ? 0 : cr + 1;
}

// The 0-based position of a heading line.
size_t HeadingAt(const std::string& heading) { return kText.find("\r" + heading + "\r") + 1; }

}  // namespace

TEST(ManualText, IsAsciiWithCrLinesAndEndsWithTheLastParagraph) {
  EXPECT_TRUE(std::all_of(kText.begin(), kText.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Only printable ASCII, CR and TAB are allowed. LF and every other control byte fail the
    // check.
    return byte < 128 && byte != '\n' && (byte >= 32 || byte == '\r' || byte == '\t');
  }));
  ASSERT_GE(kText.size(), 2u);
  EXPECT_EQ(kText.back(), '\r');
  // The text ends with exactly one CR, so there is no trailing empty line.
  EXPECT_NE(kText[kText.size() - 2], '\r');
}

TEST(ManualText, HasTheTitleAndTheTwelveHeadingsInOrderWithTheirSpacing) {
  const std::vector<std::string> lines = Lines();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "QUILLMERE MANUAL");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3], "Introduction");

  std::vector<size_t> headingLines;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (std::find(kHeadings.begin(), kHeadings.end(), lines[i]) != kHeadings.end()) headingLines.push_back(i);
  }
  ASSERT_EQ(headingLines.size(), kHeadings.size());
  for (size_t k = 0; k < kHeadings.size(); ++k) {
    const size_t at = headingLines[k];
    EXPECT_EQ(lines[at], kHeadings[k]) << "heading " << k + 1 << " out of order";
    EXPECT_EQ(lines[at + 1], "") << kHeadings[k];
    // Exactly one empty line follows each heading, and every heading after the first has exactly
    // two empty lines before it.
    EXPECT_NE(lines[at + 2], "") << kHeadings[k] << ": one empty line after a heading";
    if (k == 0) continue;
    EXPECT_EQ(lines[at - 1], "") << kHeadings[k];
    EXPECT_EQ(lines[at - 2], "") << kHeadings[k];
    EXPECT_NE(lines[at - 3], "") << kHeadings[k] << ": two empty lines before a heading";
  }
  // Within a section paragraphs are at most one empty line apart.
  for (size_t i = 1; i + 1 < lines.size(); ++i) {
    // This skips the two empty lines that lead into a heading. i > 2 skips the two empty lines
    // after the title.
    const bool beforeHeading = std::find(headingLines.begin(), headingLines.end(), i + 1) != headingLines.end() ||
                               std::find(headingLines.begin(), headingLines.end(), i + 2) != headingLines.end();
    if (i > 2 && !beforeHeading) {
      EXPECT_FALSE(lines[i].empty() && lines[i + 1].empty()) << "line " << i + 1;
    }
  }
  // The only TABs are those of the headings.
  EXPECT_EQ(std::count(kText.begin(), kText.end(), '\t'), 12);
}

TEST(ManualText, EveryContentsAnchorFirstOccursAtItsTarget) {
  const size_t aboutOptimizing = HeadingAt("About Optimizing\t");
  const size_t optimizingImages = HeadingAt("Optimizing Images\t\t");
  struct Target {
    size_t from;  // where the target's line may begin (inclusive)
    size_t to;    // and where it may not any more
    bool heading;
  };
  // The targets are in the order of kEntries. Entries 5 and 6 only need to fall inside the About
  // Optimizing section, not on a heading.
  const std::vector<Target> targets = {
      {HeadingAt("Introduction"), HeadingAt("Smart Handling\t"), false},
      {HeadingAt("Smart Handling\t"), HeadingAt("Smart Handling\t") + 1, true},
      {aboutOptimizing, aboutOptimizing + 1, true},
      {optimizingImages, optimizingImages + 1, true},
      {aboutOptimizing, optimizingImages, false},
      {aboutOptimizing, optimizingImages, false},
      {HeadingAt("The Log\t"), HeadingAt("The Log\t") + 1, true},
      {HeadingAt("The Configure Menu\t"), HeadingAt("The Configure Menu\t") + 1, true},
      {HeadingAt("The Manage Menu\t"), HeadingAt("The Manage Menu\t") + 1, true},
      {HeadingAt("The View Page Button\t"), HeadingAt("The View Page Button\t") + 1, true},
      {HeadingAt("Preferences\t"), HeadingAt("Preferences\t") + 1, true},
      {HeadingAt("Dropping Files or Folders\t"), HeadingAt("Dropping Files or Folders\t") + 1, true},
  };
  for (size_t k = 0; k < ManualContents::kEntries.size(); ++k) {
    const std::string anchor(ManualContents::kEntries[k].anchor);
    const std::int64_t found = Platform::InStr(kText, anchor);
    ASSERT_GT(found, 0) << anchor;
    // InStr is 1-based and gives 0 when the text is missing, so the assertion above guarantees
    // that found − 1 is a valid 0-based index.
    const auto at = static_cast<size_t>(found - 1);
    EXPECT_EQ(LineStart(at), at) << anchor << ": a target begins its line";
    EXPECT_GE(at, targets[k].from) << anchor;
    EXPECT_LT(at, targets[k].to) << anchor;
  }
  // The removal paragraph comes before the one on comments, as the list does.
  EXPECT_LT(Platform::InStr(kText, "Quillmere removes "), Platform::InStr(kText, "Comments in HTML code,"));
}

TEST(ManualText, TheRelocationSentenceHoldsTheFirstWordsTheWindowStresses) {
  const std::string sentence = "However, you should move it manually and you should rename it.";
  const std::int64_t at = Platform::InStrB(kText, sentence);
  ASSERT_GT(at, 0);
  // "However, you should " is 20 characters and "However, you should move it manually and you
  // should " is 52, so both phrases first occur inside this sentence.
  EXPECT_EQ(Platform::InStrB(kText, "move it manually"), at + 20);
  EXPECT_EQ(Platform::InStrB(kText, "rename it"), at + 52);
  EXPECT_GT(at, Platform::InStr(kText, "About Optimizing\t"));
  EXPECT_LT(at, Platform::InStr(kText, "Optimizing Images\t"));
  // at − 1 converts to 0-based, and adding the sentence length points at the character just after
  // the sentence, which must be a CR.
  EXPECT_EQ(kText[static_cast<size_t>(at) - 1 + sentence.size()], '\r') << "the sentence ends its paragraph";
}

TEST(ManualText, QuotesTheWordsOfTheProgram) {
  for (const char* quoted : {"Quillmere makes your web pages load faster ", "Comments in HTML code,", "\"Date + Time\"",
                             "\"Today\"", "\"Since <date>\"", "\"File Size\"", "\"Quillmere Logs\"",
                             "\"View web page in Safari\"", "\"Optimize only JPEG and PNG images\"",
                             "\"Show Advanced Settings\"", "\"Always handle a dropped folder recursively\""}) {
    // Each phrase must appear in the text at least once. Its position is not checked.
    EXPECT_GT(Platform::InStrB(kText, quoted), 0) << quoted;
  }
}
