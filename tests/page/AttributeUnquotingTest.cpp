// Attribute unquoting: link values, image sources and image sizes lose
// their quotes only where a browser reads them the same.
#include "CorpusFiles.h"
#include "page/AttributeUnquoting.h"
#include "platform/text/TextFinder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <utility>
#include <vector>

namespace {

// One unquoting check: a label shown on failure, the text handed to RemoveUnneededQuotes and the
// text it must give back.
struct Case {
  const char* name;
  std::string input;
  std::string expected;
};

void ExpectAll(std::initializer_list<Case> cases) {
  for (const Case& c : cases) EXPECT_EQ(OptimizeModule::RemoveUnneededQuotes(c.input), c.expected) << c.name;
}

// Wrap a value in the lowercase double-quoted opener that the pass looks for.
std::string Link(const std::string& value) { return "<a href=\"" + value + "\">"; }
std::string Image(const std::string& value) { return "<img src=\"" + value + "\">"; }

// A value keeps its quotes if it holds a slash, blank, "#", ":" (only "javascript:" in that exact
// case is kept quoted), "?", "(", "%", ">", a TAB or is empty. It is unquoted only when href is
// the first attribute, double-quoted and closed.
TEST(AttributeUnquoting, LinkValues) {
  ExpectAll({
      {"bare file name", Link("page.htm"), "<a href=page.htm>"},
      {"opener in capitals", "<A HREF=\"page.htm\">", "<a href=page.htm>"},
      {"a path keeps its quotes, the opener not its case", "<A HREF=\"http://x.org/\">", "<a href=\"http://x.org/\">"},
      {"empty value", Link(""), Link("")},
      {"blank", Link("a b.htm"), Link("a b.htm")},
      {"fragment", Link("#top"), Link("#top")},
      {"mail address", Link("mailto:a@b.org"), Link("mailto:a@b.org")},
      {"query", Link("a.php?x=1&y=2"), Link("a.php?x=1&y=2")},
      {"void", Link("void(0)"), Link("void(0)")},
      {"javascript", Link("javascript:go()"), Link("javascript:go()")},
      {"JavaScript with capitals", Link("JavaScript:go()"), "<a href=JavaScript:go()>"},
      {"percent", Link("a%20b.htm"), Link("a%20b.htm")},
      {"289 characters", Link(std::string(289, 'v')), "<a href=" + std::string(289, 'v') + ">"},
      {"290 characters", Link(std::string(290, 'v')), Link(std::string(290, 'v'))},
      {"another attribute first", "<a class=\"x\" href=\"a.htm\">", "<a class=\"x\" href=\"a.htm\">"},
      {"single-quoted", "<a href='a.htm' title=\"t\">", "<a href='a.htm' title=\"t\">"},
      {"unquoted", "<a href=a.htm title=\"t\">", "<a href=a.htm title=\"t\">"},
      {"a value holding >", Link("a>b"), Link("a>b")},
      {"a value holding a TAB", Link("a\tb"), Link("a\tb")},
      {"a slash after the closing quote", "<a href=\"a.htm\"/>", "<a href=\"a.htm\"/>"},
      {"another attribute after it", "<a href=\"a.htm\" class=x>", "<a href=a.htm class=x>"},
      {"no closing quote", "<a href=\"a.htm>", "<a href=\"a.htm>"},
  });
}

TEST(AttributeUnquoting, Images) {
  // A source is unquoted under the same rules, and WIDTH, HEIGHT and BORDER lose quotes only for
  // plain values such as "10". Attribute names after the opener keep their case, ALT keeps its
  // quotes, and any value right before "/>" keeps its quotes. An opener in capitals is written in
  // small letters even when its value stays quoted.
  ExpectAll({
      {"capitals image tag", "<IMG SRC=\"logo.gif\" WIDTH=\"10\" HEIGHT=\"20\" BORDER=\"0\" ALT=\"Our logo\">",
       "<img src=logo.gif WIDTH=10 HEIGHT=20 BORDER=0 ALT=\"Our logo\">"},
      {"sub-folder and percentage width", "<img src=\"img/a.gif\" width=\"50%\" height=\"20\">",
       "<img src=\"img/a.gif\" width=\"50%\" height=20>"},
      {"288 characters", Image(std::string(288, 'v')), "<img src=" + std::string(288, 'v') + ">"},
      {"289 characters", Image(std::string(289, 'v')), Image(std::string(289, 'v'))},
      {"a blank in a size value", "<img src=\"a.gif\" height=\"a b\">", "<img src=a.gif height=\"a b\">"},
      {"an empty size value", "<img src=\"a.gif\" width=\"\">", "<img src=a.gif width=\"\">"},
      {"self-closing", "<img src=\"a.png\"/>", "<img src=\"a.png\"/>"},
      {"self-closing after a size", "<img src=\"a.png\" height=\"5\"/>", "<img src=a.png height=\"5\"/>"},
      {"a longer name ending alike", "<img src=\"a.gif\" data-height=\"5\">", "<img src=a.gif data-height=5>"},
      {"another attribute first", "<img alt=\"\" src=\"a.gif\">", "<img alt=\"\" src=\"a.gif\">"},
      {"a size value running out of the tag", "<img src=\"a.gif\" height=\"5>x\"", "<img src=a.gif height=\"5>x\""},
      {"no >", "<IMG SRC=\"a.gif\"", "<img src=\"a.gif\""},
      {"an image inside another's text", "<img src=\"a.gif\" alt=\"<img src=&quot;b&quot;>\">",
       "<img src=a.gif alt=\"<img src=&quot;b&quot;>\">"},
      {"no opener", "<p>plain</p>", "<p>plain</p>"},
  });
}

using Attributes = std::vector<std::pair<std::string, std::string>>;

// HTML white space only. A vertical tab is not among them.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

// The attributes of the tag whose name ends at `pos`, as a browser's
// tokenizer reads them: names in small letters, values without quotes.
Attributes ReadAttributes(const std::string& text, std::size_t pos) {
  Attributes attributes;
  // Past the end of the text it reads '>', so every loop below stops at the end as it would at the
  // tag's close.
  const auto at = [&](std::size_t i) { return i < text.size() ? text[i] : '>'; };
  for (;;) {
    while (IsSpace(at(pos)) || at(pos) == '/') ++pos;
    if (at(pos) == '>') return attributes;
    std::string name;
    // A name stops at white space, '/', '>' or '=', except that an '=' met first is taken into the
    // name.
    for (; !IsSpace(at(pos)) && at(pos) != '/' && at(pos) != '>' && (at(pos) != '=' || name.empty()); ++pos)
      name += static_cast<char>(std::tolower(static_cast<unsigned char>(at(pos))));
    while (IsSpace(at(pos))) ++pos;
    std::string value;
    if (at(pos) == '=') {
      ++pos;
      while (IsSpace(at(pos))) ++pos;
      const char quote = at(pos);
      if (quote == '"' || quote == '\'') {
        // A quoted value runs to the next same quote, or to the end of the text if there is none.
        // `pos` then steps past that quote, where `at` gives '>'.
        const std::size_t close = text.find(quote, pos + 1);
        const std::size_t end = close == std::string::npos ? text.size() : close;
        value = text.substr(pos + 1, end - pos - 1);
        pos = end + 1;
      } else {
        // An unquoted value runs to white space or '>'.
        for (; !IsSpace(at(pos)) && at(pos) != '>'; ++pos) value += at(pos);
      }
    }
    // An attribute with no "=" is kept with an empty value.
    attributes.emplace_back(name, value);
  }
}

// The attributes of every link and image that the pass looks at, in order.
std::vector<Attributes> LinksAndImages(const std::string& text) {
  std::vector<Attributes> tags;
  // `nameLength` is the distance from '<' to the end of the tag name. "<a" is 2 and "<img" is 4,
  // so reading starts at the blank before the attribute.
  for (const auto& [opener, nameLength] : {std::pair<std::string_view, std::size_t>{"<a href=", 2}, {"<img src=", 4}}) {
    // Matches are found in any case, all links first and then all images. Two texts compare equal
    // only if both kinds agree in count and in order.
    const Platform::TextFinder finder(opener, Platform::CaseMode::IgnoreCase);
    // Each search restarts one byte past the last match.
    for (std::size_t p = finder.FindIn(text); p != std::string::npos; p = finder.FindIn(text, p + 1))
      tags.push_back(ReadAttributes(text, p + nameLength));
  }
  return tags;
}

// Across every corpus page, the links and images read the same before and after the pass, and at
// least one byte was removed somewhere.
TEST(AttributeUnquoting, EveryCorpusLinkAndImageReadsTheSame) {
  QUILLMERE_SKIP_WITHOUT_CORPUS();
  const auto pages = TestSupport::CorpusTexts({".html", ".htm"});
  ASSERT_FALSE(pages.empty());
  std::size_t unquoted = 0;
  for (const auto& page : pages) {
    const std::string result = OptimizeModule::RemoveUnneededQuotes(page.text);
    // The bytes this page lost to the pass.
    unquoted += page.text.size() - result.size();
    EXPECT_EQ(LinksAndImages(result), LinksAndImages(page.text)) << page.relativePath;
  }
  EXPECT_GT(unquoted, 0u);
}

}  // namespace
