// A tag that code holds as its text, in a comment, is no tag of the page:
// it opens no text area, and it gets none of the line breaks that put a
// page's script tags at the start of a line. A script file whose comments
// show the tags of a page comes out as the same program. (Tags in strings
// are in CodeLiteralValuesTest.cpp, PHP files whose comments hold tags
// there too.)
#include "NodeChecks.h"
#include "PageSite.h"
#include "TestFiles.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using PageTesting::PageSite;
using TestSupport::ReadFile;

struct ScriptCase {
  const char* what;
  const char* file;
  std::string source;
  std::string tags;  // as written in a comment of the source; kept whole with the comments
};

const ScriptCase kScripts[] = {
    {"a library's usage in line comments", "usage.js",
     "// Usage:\n// |\t<script src=\"jquery.js\" type=\"text/javascript\"></script>\n"
     "// |\t<script src=\"plugin.js\" type=\"text/javascript\"></script><script src=\"init.js\"></script>\n"
     "(function () {\n  var a = 1;\n  window.plugin = a;\n})();\n",
     "<script src=\"plugin.js\" type=\"text/javascript\"></script><script src=\"init.js\"></script>"},
    {"script tags in a block comment", "block.js",
     "/*\n * <script src=\"a.js\"></script><script src=\"b.js\"></script>\n */\nvar b = 2;\nf(b);\n",
     "<script src=\"a.js\"></script><script src=\"b.js\"></script>"},
    {"script tags in a comment behind code", "trailing.js",
     "var c = 3; // see <b><script src=\"c.js\"></script>\nf(c);\n", "<b><script src=\"c.js\"></script>"},
};

class TagsInCode : public PageSite {
 protected:
  void KeepScriptComments() {
    Prefs().RemoveCommentsJS.SetValue(false);
    Prefs().RemoveBlockCommentsJS.SetValue(false);
  }
  void ExpectTheSamePrograms(bool commentsKept) {
    if (!PageTesting::HasNodeTools())
      GTEST_SKIP() << "Node.js or its packages are missing: scripts/install-deps installs them";
    std::vector<std::filesystem::path> pairs;
    for (const ScriptCase& c : kScripts) {
      AddFile(c.file, c.source);
      Optimize(c.file);
      pairs.emplace_back(WebPath(c.file));
      pairs.emplace_back(DuplicatePath(c.file));
    }
    const auto answers = PageTesting::NodeAnswers("page/SameScriptTreeCheck.js", pairs);
    ASSERT_EQ(answers.size(), std::size(kScripts));
    for (std::size_t k = 0; k < answers.size(); ++k) {
      const ScriptCase& c = kScripts[k];
      const std::string output = ReadFile(DuplicatePath(c.file));
      EXPECT_EQ(PageTesting::Text(answers[k]), "") << c.what << ":\n" << output;
      if (commentsKept) {
        EXPECT_NE(output.find(c.tags), std::string::npos) << c.what << ":\n" << output;
      }
    }
  }
};

TEST_F(TagsInCode, ScriptFilesStayTheSameProgramsAtTheFactorySettings) { ExpectTheSamePrograms(false); }

TEST_F(TagsInCode, ScriptFilesStayTheSameProgramsWithTheirCommentsKept) {
  KeepScriptComments();
  ExpectTheSamePrograms(true);
}

// A text area's tag in a script's comment, beside a real text area, made
// the page's text area tags unpaired: the page was written as read.
TEST_F(TagsInCode, ATextAreaTagInAPageScriptsCommentLeavesThePageOptimized) {
  const std::string source =
      "<html><body><script>\n// fills the <TEXTAREA> below\nvar s = 1;\n</script>\n"
      "<p>a  b</p><textarea name=t>  x\n\n  y</textarea></body></html>\n";
  for (const bool commentsKept : {false, true}) {
    if (commentsKept) KeepScriptComments();
    AddFile("form.html", source);
    Optimize("form.html");
    const std::string output = ReadFile(DuplicatePath("form.html"));
    EXPECT_EQ(output.find("a  b"), std::string::npos) << output;
    EXPECT_NE(output.find("<textarea name=t>  x\n\n  y</textarea>"), std::string::npos) << output;
    if (commentsKept) {
      EXPECT_NE(output.find("// fills the <TEXTAREA> below"), std::string::npos) << output;
    }
  }
}

}  // namespace
