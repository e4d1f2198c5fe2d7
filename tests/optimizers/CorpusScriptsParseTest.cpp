// Every script of the shared web folder that parses before still parses
// after its comments are removed at the factory settings, as checked by
// node's own parser. Skipped where node is not installed.
#include <gtest/gtest.h>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "NodeParseCheck.h"
#include "PrefsStandIn.h"
#include "optimizers/CommentRemover.h"
#include "platform/text/Strings.h"

namespace {

using OptimizerTesting::ParseErrors;
namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// The page optimizer hands the remover text with CR line ends, which node
// reads as line ends too.
std::string AsTheOptimizerReadsIt(const std::string& text) { return Platform::ReplaceLineEndings(text, "\r"); }

std::string Optimized(const std::string& text, const std::string& name) {
  return OptimizeModule::RemoveScriptComments(text, name);
}

TEST(CorpusScripts, StillParseWithoutTheirComments) {
  const QString node = QStandardPaths::findExecutable("node");
  if (node.isEmpty()) GTEST_SKIP() << "node is not installed, so no script can be checked";
  OptimizerTesting::PrefsStandIn prefs;
  QTemporaryDir temporary;
  ASSERT_TRUE(temporary.isValid());

  std::vector<fs::path> sources;
  for (const auto& entry : fs::recursive_directory_iterator(QUILLMERE_CORPUS_DIR)) {
    if (entry.is_regular_file() && entry.path().extension() == ".js") sources.push_back(entry.path());
  }
  ASSERT_FALSE(sources.empty());

  std::vector<fs::path> before;
  std::vector<fs::path> after;
  for (std::size_t index = 0; index < sources.size(); ++index) {
    const fs::path folder = fs::path(temporary.path().toStdString()) / std::to_string(index);
    fs::create_directories(folder);
    const std::string name = sources[index].filename().string();
    const std::string text = AsTheOptimizerReadsIt(ReadFile(sources[index]));
    WriteFile(before.emplace_back(folder / ("before-" + name)), text);
    WriteFile(after.emplace_back(folder / name), Optimized(text, name));
  }

  const std::vector<std::string> errorsBefore = ParseErrors(node, before);
  const std::vector<std::string> errorsAfter = ParseErrors(node, after);
  int checked = 0;
  for (std::size_t index = 0; index < sources.size(); ++index) {
    // A script that node cannot parse as it stands (the corpus holds one
    // broken on purpose) tells nothing about the optimizers.
    if (!errorsBefore[index].empty()) continue;
    EXPECT_EQ(errorsAfter[index], "") << sources[index];
    ++checked;
  }
  EXPECT_GT(checked, 0);
  RecordProperty("ScriptsChecked", checked);
}

}  // namespace
