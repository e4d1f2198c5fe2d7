// Editor leftovers on the whole road: pages that editors wrote lose them
// (tests/page/fixtures/editor-pages), and pages that only name the same
// words, in text, values, code or titles, come out with them as written.
#include "PageSite.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

class EditorPages : public PageTesting::PageSite {
 protected:
  std::string Optimized(const std::string& name, const std::string& page) {
    AddFile(name, page);
    Optimize(name);
    return TestSupport::ReadFile(DuplicatePath(name));
  }
};

std::string Lowercase(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// Each case is a piece of a page that must come through as written, up to
// the end tag of a script or style sheet, where the squeezer may put a line
// end.
struct Case {
  const char* name;
  std::string piece;
  std::string endTag{};
};

const std::vector<Case>& WordsOutsideTheMarkup() {
  static const std::vector<Case> cases = {
      {"code in a paragraph", "<p>Set <code>gridx=0</code>. The leading edge of the cell"},
      {"an event handler", "<div onclick=\"gridx=0; gridy=1; redraw()\">"},
      {"prose", "<p>Grid at gridx=0 and gridy=1.</p>"},
      {"prose naming the words",
       "<p>It writes showgridx, usegridy, naturalsizeflag=3, NOSAVE, cntrlrow> and X-CLARIS-USEIMAGEWIDTH "
       "X-CLARIS-USEIMAGEHEIGHT into tags.</p>"},
      {"a title", "<title>The <csaction> tag and gridx=1</title>"},
      {"a text area", "<textarea name=a><csactions>x</csactions> <td gridx=1></textarea>"},
      {"a preformatted text", "<pre>&lt;table cool&gt; <!-- InstanceBegin --> <X-CLARIS a></pre>"},
      {"a script", "<script>var row='<tr cntrlrow>';gridx=2;", "</script>"},
      {"a style sheet", "<style>p::before { content: \"<X-CLARIS-WINDOW>\" }", "</style>"},
      {"a comment", "<!--[if IE]><p class=\"<csactions>\">gridx=1</p><![endif]-->"},
  };
  return cases;
}

TEST_F(EditorPages, WordsOutsideTheMarkupComeThroughAsWritten) {
  std::vector<Case> cases = WordsOutsideTheMarkup();
  std::vector<Case> phpCases = cases;
  phpCases.push_back({"a PHP block in a value", "<button onclick=\"gridx=<?php echo $gridx; ?>; go()\">"});
  phpCases.push_back({"a PHP string", "<?php $s = \"<csactions><td gridx=1 usegridx>\"; ?>"});
  std::vector<Case> aspCases = cases;
  aspCases.push_back({"an ASP string", "<% s = \"<csactions><td gridx=1 usegridx>\" %>"});
  const struct {
    std::string name;
    const std::vector<Case>& cases;
  } pages[] = {{"page.html", cases}, {"page.php", phpCases}, {"page.asp", aspCases}};
  for (const bool optionalPasses : {false, true}) {
    SCOPED_TRACE(optionalPasses ? "every optional pass on" : "factory settings");
    if (optionalPasses) SwitchOnEveryOptionalPass();
    for (const auto& page : pages) {
      std::string text = "<html><head></head><body>\r";
      for (const Case& c : page.cases) text += c.piece + c.endTag + "\r";
      text += "</body></html>\r";
      const std::string output = Optimized(page.name, text);
      for (const Case& c : page.cases)
        EXPECT_NE(output.find(c.piece), std::string::npos) << page.name << ": " << c.name << "\n" << output;
    }
  }
}

// The pages as the editors wrote them, with their leftovers in tags and
// elements; every word of the leftovers goes, and their text stays.
TEST_F(EditorPages, PagesOfEditorsLoseTheirLeftovers) {
  const std::vector<std::string> leftovers = {
      "gridx", "gridy",    "showgrid",    "usegrid",    "naturalsizeflag", "cntrlrow", "nosave",
      " cool", "x-claris", "<csactions>", "<csaction ", "csactiondict",    "instance",
  };
  const struct {
    const char* file;
    std::string text;
  } pages[] = {
      {"golive.html", "Welcome to our shop."},
      {"claris.html", "Our boxes come in three sizes."},
      {"netscape.html", "The beach at noon."},
      {"dreamweaver.html", "We make boxes since 1998."},
  };
  for (const auto& page : pages) {
    const std::string source =
        TestSupport::ReadFile(QUILLMERE_SOURCE_DIR "/tests/page/fixtures/editor-pages/" + std::string(page.file));
    ASSERT_FALSE(source.empty()) << page.file;
    const std::string output = Lowercase(Optimized(page.file, source));
    for (const std::string& leftover : leftovers)
      EXPECT_EQ(output.find(leftover), std::string::npos) << page.file << ": " << leftover << "\n" << output;
    EXPECT_NE(output.find(Lowercase(page.text)), std::string::npos) << page.file << "\n" << output;
  }
}

}  // namespace
