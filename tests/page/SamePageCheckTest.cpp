// SamePageCheck.js, which the idiom check and the corpus check trust to
// tell a page that changed for a browser: JSON scripts are read as the
// values they hold, a text parted only by a comment as one text, and what
// a browser reads otherwise still counts.
#include "NodeChecks.h"
#include "TemporaryTree.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

#include <iterator>
#include <string>
#include <vector>

namespace {

struct Pair {
  const char* name;
  std::string original, optimized;
  bool same;
};

TEST(SamePageCheck, ReadsJsonScriptsAsTheirValuesAndTextAroundARemovedCommentAsOneText) {
  if (!PageTesting::HasNodeTools())
    GTEST_SKIP() << "Node.js or its packages are missing: scripts/install-deps installs them";
  const Pair pairs[] = {
      {"json-blanks", "<script type=\"application/ld+json\">\n{ \"a\" : [1, 2] }\n</script>",
       "<script type=\"application/ld+json\">{\"a\":[1,2]}</script>", true},
      {"importmap-blanks", "<script type=\"importmap\">{\n\t\"imports\": {}\n}</script>",
       "<script type=\"importmap\">{\"imports\":{}}</script>", true},
      {"other-json-type", "<script type=\"application/vnd.api+json\">[ 1 ]</script>",
       "<script type=\"application/vnd.api+json\">[1]</script>", true},
      {"json-string", "<script type=\"application/json\">{\"a\": \"x  y\"}</script>",
       "<script type=\"application/json\">{\"a\": \"x y\"}</script>", false},
      {"not-json", "<script type=\"speculationrules\">{ bad }</script>",
       "<script type=\"speculationrules\">{bad}</script>", false},
      {"template", "<script type=\"text/template\">{ \"a\" : 1 }</script>",
       "<script type=\"text/template\">{\"a\":1}</script>", false},
      {"comment-between-words", "<p>a <!-- note --> b</p>", "<p>a b</p>", true},
      {"comment-and-changed-word", "<p>a <!-- note --> b</p>", "<p>a c</p>", false},
      {"comment-and-lost-blank", "<p><b>a</b> <!-- note --> b</p>", "<p><b>a</b>b</p>", false},
  };
  const TestSupport::TemporaryTree tree;
  std::vector<std::filesystem::path> files;
  for (const Pair& pair : pairs) {
    for (const auto& [side, page] : {std::pair{".original.html", pair.original}, {".optimized.html", pair.optimized}}) {
      tree.MakeFile(pair.name + std::string(side), page);
      files.emplace_back(tree.PathOf(pair.name + std::string(side)));
    }
  }
  const std::vector<QJsonValue> answers = PageTesting::NodeAnswers("page/SamePageCheck.js", files);
  ASSERT_EQ(answers.size(), std::size(pairs));
  for (std::size_t index = 0; index < answers.size(); ++index) {
    const QJsonArray differences = answers[index].toObject()["differences"].toArray();
    EXPECT_EQ(differences.isEmpty(), pairs[index].same) << pairs[index].name << ": " << PageTesting::Text(differences);
  }
}

}  // namespace
