// Every script of the shared web folder that parses before still parses
// after its comments are removed at the factory settings, as checked by
// node's own parser. Skipped where node is not installed.
#include <gtest/gtest.h>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <filesystem>
#include <string>
#include <vector>

#include "CorpusFiles.h"
#include "NodeParseCheck.h"
#include "PrefsStandIn.h"
#include "TestFiles.h"
#include "optimizers/CommentRemover.h"

namespace {

using OptimizerTesting::ParseErrors;
namespace fs = std::filesystem;

std::string Optimized(const std::string& text, const std::string& name) {
  return OptimizeModule::RemoveScriptComments(text, name);
}

TEST(CorpusScripts, StillParseWithoutTheirComments) {
  QUILLMERE_SKIP_WITHOUT_CORPUS();
  const QString node = QStandardPaths::findExecutable("node");
  if (node.isEmpty()) GTEST_SKIP() << "node is not installed, so no script can be checked";
  OptimizerTesting::PrefsStandIn prefs;
  QTemporaryDir temporary;
  ASSERT_TRUE(temporary.isValid());

  // With CR line ends, as the page optimizer hands the remover a script;
  // node reads them as line ends too.
  const std::vector<TestSupport::CorpusText> sources = TestSupport::CorpusTexts({".js"});
  ASSERT_FALSE(sources.empty());

  std::vector<fs::path> before;
  std::vector<fs::path> after;
  for (std::size_t index = 0; index < sources.size(); ++index) {
    const fs::path folder = fs::path(temporary.path().toStdString()) / std::to_string(index);
    fs::create_directories(folder);
    const std::string& name = sources[index].name;
    const std::string& text = sources[index].text;
    TestSupport::WriteFile(before.emplace_back(folder / ("before-" + name)), text);
    TestSupport::WriteFile(after.emplace_back(folder / name), Optimized(text, name));
  }

  const std::vector<std::string> errorsBefore = ParseErrors(node, before);
  const std::vector<std::string> errorsAfter = ParseErrors(node, after);
  int checked = 0;
  for (std::size_t index = 0; index < sources.size(); ++index) {
    // A script that node cannot parse as it stands (the corpus holds one
    // broken on purpose) tells nothing about the optimizers.
    if (!errorsBefore[index].empty()) continue;
    EXPECT_EQ(errorsAfter[index], "") << sources[index].path;
    ++checked;
  }
  EXPECT_GT(checked, 0);
  RecordProperty("ScriptsChecked", checked);
}

}  // namespace
