// Which tags start a line box of their own: every element of the list in
// either letter case, start and end tags, and block placeholders, but no
// other name, however close to one it comes; and which tag stands before
// a run of white space.
#include "page/VisibleBlanks.h"

#include <gtest/gtest.h>

#include <string>

namespace OptimizeModule {
namespace {

TEST(StartsLineBox, EveryListedElementInEitherCase) {
  for (const char* name :
       {"address",  "area",  "article", "aside",   "base",   "blockquote", "body",  "br",       "caption",    "col",
        "colgroup", "dd",    "details", "dialog",  "div",    "dl",         "dt",    "fieldset", "figcaption", "figure",
        "footer",   "form",  "h1",      "h2",      "h3",     "h4",         "h5",    "h6",       "head",       "header",
        "hgroup",   "hr",    "html",    "li",      "link",   "main",       "meta",  "nav",      "ol",         "option",
        "p",        "pre",   "script",  "section", "source", "style",      "table", "tbody",    "td",         "tfoot",
        "th",       "thead", "title",   "tr",      "track",  "ul"}) {
    std::string upper = name;
    for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    for (const std::string& tag : {"<" + std::string(name) + ">", "</" + upper + ">", "<" + upper + " class=x"})
      EXPECT_TRUE(StartsLineBox(tag, 0)) << tag;
  }
}

TEST(StartsLineBox, OtherTagsAndBytes) {
  struct Case {
    const char* name;
    std::string text;
    std::size_t open;
    bool startsLineBox;
  };
  const Case cases[] = {
      {"inline element", "<span>", 0, false},
      {"a listed name's start", "<di>", 0, false},
      {"a listed name going on", "<divx>", 0, false},
      {"a listed name with a digit after", "<h7>", 0, false},
      {"eleven letters beginning with a listed name", "<figcaptions>", 0, false},
      {"a name longer than any listed", "<blockquoteblockquote>", 0, false},
      {"a name ended by a hyphen", "<div-x>", 0, false},
      {"a name ended by white space, slash or the text's end", "<br\r<br/<br", 0, true},
      {"the last of them", "<br\r<br/<br", 8, true},
      {"a name at the text's end", "<p", 0, true},
      {"a lone opening", "<", 0, false},
      {"an end tag's slash alone", "</", 0, false},
      {"a comment", "<!-- div -->", 0, false},
      {"not at an opening", "div>", 0, false},
      {"past the end", "<p>", 3, false},
      {"a script placeholder", "<^7@q3cderst3", 0, true},
      {"a text-area placeholder", "<^7@q3yzaopq3", 0, false},
      {"a placeholder in other letter case", "<^7@Q3CDERST3", 0, true},
      {"an unknown placeholder code", "<^7@q3zzzzzz3", 0, false},
      {"a caret that opens no placeholder", "<^div>", 0, false},
  };
  for (const Case& c : cases) EXPECT_EQ(StartsLineBox(c.text, c.open), c.startsLineBox) << c.name;
}

// The tag before a run is read back from its ">" to the "<" that opens it,
// however long it is; a ">" in between leaves no tag there.
TEST(VisibleBlankTest, ReadsTheTagBeforeTheRunBackToItsOpening) {
  struct Case {
    const char* name;
    std::string text;
    bool showsBlank;
  };
  const Case cases[] = {
      {"a block", "<div>\r <b>", false},
      {"an inline element", "<b>\r <i>", true},
      {"a block with a long attribute", "<div class=\"a-class-name-longer-than-sixteen\">\r <b>", false},
      {"an inline element with a long attribute", "<span class=\"a-class-name-longer-than-sixteen\">\r <b>", true},
      {"a \">\" inside a long value", "<div title=\"a > b, and a tail of some length\">\r <b>", true},
      {"a block's end tag far into the text", std::string(40, 'x') + "</div>\r <b>", false},
      {"no \"<\" before", std::string(40, 'x') + ">\r <b>", true},
      {"at the text's start", "\r <b>", false},
  };
  for (const Case& c : cases) {
    const std::size_t start = c.text.find('\r');
    EXPECT_EQ(VisibleBlankTest(c.text).ShowsBlank(start, start + 2), c.showsBlank) << c.name;
  }
}

}  // namespace
}  // namespace OptimizeModule
