// Return removal in both modes, from the edge cases of its rows, and the
// step's gate, status text and the names that choose the mode.
#include "PassStepSite.h"
#include "page/ReturnRemoval.h"

#include <string>

namespace OptimizeModule {
namespace {

std::string Returns(std::size_t count) { return std::string(count, '\r'); }

struct Case {
  const char* name;
  std::string text, expected;
};

constexpr ReturnRemovalMode kAllReturns{.allReturns = true, .templatePage = false, .removeSpace = true};
constexpr ReturnRemovalMode kWasteReturns{.allReturns = false, .templatePage = false, .removeSpace = true};

TEST(StripReturns, AllReturns) {
  const Case cases[] = {
      {"cell and row end tags", "<td>a</td>\r</tr>\r<tr>", "<td>a</td></tr><tr>"},
      {"a return and a TAB between tags", "<td>\r\t<td>", "<td><td>"},
      {"after a link end tag", "<a href=x>y</a>\r<p>", "<a href=x>y</a>\r<p>"},
      {"before a link start tag", "<p>\r<a href=x>", "<p>\r<a href=x>"},
      {"before a link in capitals", "<p>\r<A HREF=x>", "<p>\r<A HREF=x>"},
      {"image guard", "<p>\r<img src=x>", "<p>\r<img src=x>"},
      {"input and table guards", "<p>\r<INPUT>\r<table>", "<p>\r<INPUT>\r<table>"},
      {"a span end tag before an end tag", "<span>x</span>\r</div>", "<span>x</span></div>"},
      {"two words", "word\rword", "word\rword"},
      {"blank before a return", "a \rb", "a b"},
      {"blank after a return", "a\r b", "a b"},
      {"after a line break", "a<br>\rb<BR />\rc", "a<br>b<BR />c"},
      {"after a paragraph", "<p>a</p>\rb", "<p>a</p>b"},
      {"a return between inline tags becomes a blank", "</b>\r<i>", "</b> <i>"},
      {"before a placeholder", "<p>\r<^7@q3cderst3", "<p><^7@q3cderst3"},
      {"blank, return, blank, return, blank", "a \r \r b", "a  b"},
      {"head and meta", "<head>\r<meta a>\r<META b>", "<head>\r<meta a>\r<META b>"},
      {"characters 11 and 12 stay",
       "a\x0b"
       "b\x0c"
       "c",
       "a\x0b"
       "b\x0c"
       "c"},
      {"a character 12 between tags keeps the return before it", ">\r\x0c<p>", ">\r\x0c<p>"},
      {"a character 11 between a return and a tag", "</b>\r\x0b<i>", "</b>\r\x0b<i>"},
  };
  for (const Case& c : cases) EXPECT_EQ(StripReturns(c.text, kAllReturns), c.expected) << c.name;
}

// White space that is the only separation between two inline things shows
// as a blank, so one blank stays; beside an element that starts a line
// box of its own it shows nothing and goes.
TEST(StripReturns, AllReturnsKeepsOneBlankBetweenInlineThings) {
  const Case cases[] = {
      {"words in two elements", "Hello <b>big</b>\r<i>world</i>", "Hello <b>big</b> <i>world</i>"},
      {"words in two spans, return and blank", "<span>Annex D</span>\r <span>(informative)</span>",
       "<span>Annex D</span> <span>(informative)</span>"},
      {"a label and a field", "<label>Name:</label>\r <input>", "<label>Name:</label> <input>"},
      {"two buttons", "<button>A</button>\r<button>B</button>", "<button>A</button> <button>B</button>"},
      {"two images", "<img src=a>\r <img src=b>", "<img src=a> <img src=b>"},
      {"two links", "<a>chat</a>\r <a>blog</a>", "<a>chat</a> <a>blog</a>"},
      {"blank, return, blank between tags", "<b>x</b> \r <i>y</i>", "<b>x</b> <i>y</i>"},
      {"a return and a TAB", "<b>x</b>\r\t<i>y</i>", "<b>x</b> <i>y</i>"},
      {"before a text area", "<label>Text:</label>\r<^7@q3yzaopq3/textarea\x07>",
       "<label>Text:</label> <^7@q3yzaopq3/textarea\x07>"},
      {"before an inline end tag that a word follows", "<b>Hello\r</b>world", "<b>Hello\r</b>world"},
      {"beside a block: end and start of divisions", "</div>\r <span>x", "</div><span>x"},
      {"beside a block: list item", "<li>\r<b>x</b>\r</li>", "<li><b>x</b></li>"},
      {"beside a block: table cells", "<td><b>x</b></td>\r <td><i>y</i></td>", "<td><b>x</b></td><td><i>y</i></td>"},
      {"beside a block: paragraph and button", "</p>\r<button>", "</p><button>"},
      {"beside a block: rule", "<b>x</b>\r<hr>\r<i>y</i>", "<b>x</b><hr><i>y</i>"},
      {"beside a block: head elements", "<head>\r<title>t</title>\r<link rel=a>", "<head><title>t</title><link rel=a>"},
      {"beside a block: heading in capitals", "</B>\r<H2>", "</B><H2>"},
      {"beside a block: a script block", "<b>x</b>\r<^7@q3cderst3/script\x07>", "<b>x</b><^7@q3cderst3/script\x07>"},
      {"before an inline end tag that a block follows", "<b>Hello\r</b></p>", "<b>Hello</b></p>"},
      {"before an inline end tag that white space follows", "<b>Hello\r</b> world", "<b>Hello</b> world"},
      {"at the page's end", "<b>x</b>\r", "<b>x</b>\r"},
  };
  for (const Case& c : cases) EXPECT_EQ(StripReturns(c.text, kAllReturns), c.expected) << c.name;
}

TEST(StripReturns, OnlyWasteReturns) {
  const Case cases[] = {
      {"three empty lines", "<p>a</p>\r\r\r\r<p>b</p>", "<p>a</p>\r<p>b</p>"},
      {"tags stay on their lines", "<td>a</td>\r</tr>", "<td>a</td>\r</tr>"},
      {"a line of one blank", "a\r \rb", "a\rb"},
      {"a line of two blanks", "a\r  \rb", "a\rb"},
      {"a line of three blanks", "a\r   \rb", "a\rb"},
      {"a blank-only line between empty lines", "a\r\r \r\rb", "a\rb"},
      {"blank-only lines one after another", "a\r \r \r \rb", "a\rb"},
      {"a return before a blank and no blank-only line", "a\r b\r\r\rc", "a\r b\rc"},
      {"blanks around line breaks", "a <br> b <BR /> c", "a<br>b<BR />c"},
      {"head and meta", "<head><meta a><META b>", "<head>\r<meta a>\r<META b>"},
      {"lower-case doctype", "\r<!doctype html>", "<!DOCTYPE html>"},
      {"characters 11 and 12 stay",
       "a\x0b"
       "b\x0c"
       "c",
       "a\x0b"
       "b\x0c"
       "c"},
      {"only returns", Returns(9), "\r"},
      {"empty", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(StripReturns(c.text, kWasteReturns), c.expected) << c.name;
}

TEST(StripReturns, NineHalvingsOfReturnRuns) {
  for (const ReturnRemovalMode& mode : {kAllReturns, kWasteReturns}) {
    EXPECT_EQ(StripReturns("a" + Returns(512) + "b", mode), "a\rb");
    EXPECT_EQ(StripReturns("a" + Returns(513) + "b", mode), "a\r\rb");
  }
}

TEST(StripReturns, TheBlankPairIsSqueezedOnceWithBlankCompactionOutsideCspPages) {
  ReturnRemovalMode keepBlanks = kAllReturns;
  keepBlanks.removeSpace = false;
  EXPECT_EQ(StripReturns("a \r \r b", keepBlanks), "a   b");
  EXPECT_EQ(StripReturns("<csp:x>a \r \r b", kAllReturns), "<csp:x>a   b");
  keepBlanks.allReturns = false;
  EXPECT_EQ(StripReturns("a\r   \rb", keepBlanks), "a\r   \rb");
}

TEST(StripReturns, TemplatePages) {
  const Case cases[] = {
      // A brace in the page's text is the engine's text, its tags waiting
      // behind stand-ins: its line ends are those of any text.
      {"a brace and a word across a line end", "a }\rb\r{ c", "a }\rb\r{ c"},
      {"a brace before returns and a tag", "}\r\r<p>", "}\r<p>"},
      {"brace before meta, input, table", "}<meta>}<INPUT>}<table>", "}\r<meta>}\r<INPUT>}\r<table>"},
  };
  ReturnRemovalMode mode = kAllReturns;
  mode.templatePage = true;
  for (const Case& c : cases) EXPECT_EQ(StripReturns(c.text, mode), c.expected) << c.name;
}

using ReturnRemovalStep = PageTesting::PassStepSite;

TEST_F(ReturnRemovalStep, RunsOnSeparatedPagesWithRemoveReturnsOn) {
  const std::string text = "<td> <br>\r</td>";
  PageCall call = Call("page.html", false);
  EXPECT_EQ(RunReturnRemoval(text, call), text);
  call = Call("page.html", true);
  EXPECT_EQ(RunReturnRemoval(text, call), "<td><br></td>");
  EXPECT_EQ(Status(), "Removing returns");
  Prefs().RemoveReturns.SetValue(false);
  call = Call("page.html", true);
  EXPECT_EQ(RunReturnRemoval(text, call), text);
  EXPECT_EQ(Status(), "");
}

TEST_F(ReturnRemovalStep, XmlAndPropertyListsAndOnlyWasteReturnsKeepTagsOnTheirLines) {
  const std::string text = "<td>\r</td>";
  for (const char* name : {"feed.xml", "Info.PLIST", "a.XML.html"}) {
    const PageCall call = Call(name, true);
    EXPECT_EQ(RunReturnRemoval(text, call), text) << name;
  }
  PageCall call = Call("page.html", true);
  EXPECT_EQ(RunReturnRemoval(text, call), "<td></td>");
  Prefs().WasteReturns.SetValue(true);
  call = Call("page.html", true);
  EXPECT_EQ(RunReturnRemoval(text, call), text);
}

TEST_F(ReturnRemovalStep, LongFormAbove150000Bytes) {
  for (std::int64_t size : {150000, 150001}) {
    const PageCall call = Call("page.html", true, size);
    RunReturnRemoval("x", call);
    EXPECT_EQ(Status(), size > 150000 ? "Removing returns - please wait" : "Removing returns");
    EXPECT_EQ(Main().ProgressWheel1.Visible(), size > 150000);
  }
}

}  // namespace
}  // namespace OptimizeModule
