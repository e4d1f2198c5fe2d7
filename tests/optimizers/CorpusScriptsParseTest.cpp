// Every script of the shared web folder that parses before still parses
// after its comments are removed at the factory settings, as checked by
// node's own parser. Skipped where node is not installed.
#include <gtest/gtest.h>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "PrefsStandIn.h"
#include "optimizers/CommentRemover.h"
#include "platform/text/Strings.h"

namespace {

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

// node's complaint about each script, "" for one that parses; four
// checks run at a time.
std::vector<std::string> ParseErrors(const QString& node, const std::vector<fs::path>& scripts) {
  constexpr std::size_t kAtOnce = 4;
  std::vector<std::string> errors(scripts.size());
  for (std::size_t first = 0; first < scripts.size(); first += kAtOnce) {
    std::vector<std::unique_ptr<QProcess>> running;
    for (std::size_t index = first; index < std::min(first + kAtOnce, scripts.size()); ++index) {
      auto& process = running.emplace_back(std::make_unique<QProcess>());
      process->setProcessChannelMode(QProcess::MergedChannels);
      process->start(node, {"--check", QString::fromStdString(scripts[index].string())});
    }
    for (std::size_t offset = 0; offset < running.size(); ++offset) {
      QProcess& process = *running[offset];
      std::string& error = errors[first + offset];
      if (!process.waitForFinished(60000)) {
        error = "node did not finish";
      } else if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        error = process.readAll().toStdString();
        if (error.empty()) error = "node failed";
      }
    }
  }
  return errors;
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
