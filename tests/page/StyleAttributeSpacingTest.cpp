// Style attribute spacing, and the XHTML test that follows it.
#include "page/StyleAttributeSpacing.h"
#include "page/XHTMLDetection.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(StyleAttributeSpacing, Table) {
  // An opening tag of `length` characters whose style value has one ": ".
  const auto tagOf = [](std::size_t length) {
    const std::string head = "<div style=\"a: b";
    return head + std::string(length - head.size() - 2, 'w') + "\">";
  };
  struct Case {
    const char* name;
    std::string input;
    std::string expected;
  };
  const Case cases[] = {
      {"two declarations", "<div style=\"color: red; margin: 0\">x", "<div style=\"color:red;margin:0\">x"},
      {"a colon and two blanks", "<div style=\"a:  b\">", "<div style=\"a: b\">"},
      {"other attributes keep their blanks", "<div style=\"a: b\" title=\"Note: this; that\">",
       "<div style=\"a:b\" title=\"Note: this; that\">"},
      {"299 characters", tagOf(299), "<div style=\"a:b" + std::string(299 - 18, 'w') + "\">"},
      {"300 characters", tagOf(300), tagOf(300)},
      {"capitals", "<DIV STYLE=\"a: b\">", "<div style=\"a:b\">"},
      {"span", "<span style=\"a: b\">", "<span style=\"a:b\">"},
      {"style not first", "<div class=x style=\"a: b\">", "<div class=x style=\"a: b\">"},
      {"single quotes", "<div style='a: b'>", "<div style='a: b'>"},
      {"two blanks before style", "<div  style=\"a: b\">", "<div  style=\"a: b\">"},
      {"no end", "<DIV STYLE=\"a: b", "<div style=\"a: b"},
      // The loop marks the first unmarked "<div style=", here the single-quoted
      // one, and so treats the second tag twice.
      {"an earlier tag with other quoting takes the mark", "<DIV STYLE='x'><div style=\"a:  b\">",
       "<div style='x'><div style=\"a:b\">"},
      {"other quoting after the last opener keeps its case", "<div style=\"a\"><DIV STYLE='x'>",
       "<div style=\"a\"><DIV STYLE='x'>"},
  };
  for (const Case& c : cases) EXPECT_EQ(OptimizeModule::CompactStyleAttributes(c.input), c.expected) << c.name;
}

// A page is held once: the result is written over the text it came from.
TEST(StyleAttributeSpacing, CompactsThePageWhereItLies) {
  std::string page;
  for (int i = 0; i < 1000; ++i) page += "<DIV STYLE=x><div style=\"a: b; c: d\">t</div><span style=\"e: f\">";
  const std::string expected = [&] {
    std::string each;
    for (int i = 0; i < 1000; ++i) each += "<div style=x><div style=\"a:b;c:d\">t</div><span style=\"e:f\">";
    return each;
  }();
  const char* const bytes = page.data();
  const std::string compacted = OptimizeModule::CompactStyleAttributes(std::move(page));
  EXPECT_EQ(compacted, expected);
  EXPECT_EQ(compacted.data(), bytes);
}

TEST(XHTMLDetection, Table) {
  const std::string doctype = "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\">";
  // "XHTML" ending at the 150th and the 151st character from the "!".
  const std::string endsAt150 = "<!DOCTYPE" + std::string(137, ' ') + "XHTML";
  const std::string endsAt151 = "<!DOCTYPE" + std::string(138, ' ') + "XHTML";
  struct Case {
    const char* name;
    std::string text;
    std::string pageName;
    bool allCode;
    bool expected;
  };
  const Case cases[] = {
      {"XHTML doctype", doctype + "<html>", "a.html", false, true},
      {"word ending at 150", endsAt150, "a.html", false, true},
      {"word ending at 151", endsAt151, "a.html", false, false},
      {"word ending at 151, all code XHTML", endsAt151, "a.html", true, true},
      {"no doctype, small letters early", "<html><!-- xhtml -->", "a.html", false, true},
      {"no doctype, word after 150", std::string(150, ' ') + "xhtml", "a.html", false, false},
      {"xmlns anywhere", std::string(500, ' ') + "<html XMLNS=\"x\">", "a.html", false, true},
      {"an .xml name", "<html>", "feed.xml.html", false, true},
      {"plain HTML", "<!DOCTYPE html><html>", "a.html", false, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(OptimizeModule::DetectXHTML(c.text, c.pageName, c.allCode), c.expected) << c.name;
}

}  // namespace
