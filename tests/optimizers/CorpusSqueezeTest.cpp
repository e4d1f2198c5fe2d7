// Every script and style sheet of the corpus, squeezed at the factory
// settings, still parses: scripts by Node.js ("node --check"; scripts that
// do not parse before squeezing are left out), style sheets by the
// css-tree parser, which must find the same errors (none, as a rule) and
// as many rules, at-rules and declarations as in the original.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "PrefsStandIn.h"
#include "optimizers/Squeezers.h"
#include "platform/text/Strings.h"

namespace {

using namespace OptimizerTesting;
namespace fs = std::filesystem;

struct CodeFile {
  std::string relativePath, name, code;  // code with CR line ends
};

std::vector<CodeFile> ReadCorpusFiles(const std::string& extension) {
  std::vector<CodeFile> files;
  const fs::path root(QUILLMERE_CORPUS_DIR);
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || Platform::Lowercase(entry.path().extension().string()) != extension) continue;
    std::ifstream file(entry.path(), std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    files.push_back({fs::relative(entry.path(), root).generic_string(), entry.path().filename().string(),
                     Platform::ReplaceLineEndings(bytes.str(), "\r")});
  }
  return files;
}

// Written with LF line ends, as the file's own convention comes back
// before the page optimizer writes it.
std::string WriteFile(const QTemporaryDir& folder, const std::string& name, const std::string& code) {
  const std::string path = folder.filePath(QString::fromStdString(name)).toStdString();
  std::ofstream(path, std::ios::binary) << Platform::ReplaceAllB(code, "\r", "\n");
  return path;
}

struct NodeRun {
  int exitCode;
  std::string output;
};

NodeRun RunNode(const QStringList& arguments) {
  QProcess node;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("NODE_PATH", QUILLMERE_NODE_TOOLS "/node_modules");
  node.setProcessEnvironment(environment);
  node.setProcessChannelMode(QProcess::MergedChannels);
  node.start("node", arguments);
  if (!node.waitForFinished(120000)) return {-1, "node did not finish"};
  return {node.exitCode(), node.readAll().toStdString()};
}

bool NodeIsMissing() { return QStandardPaths::findExecutable("node").isEmpty(); }

// Scripts with import or export parse only as modules.
bool ParsesAsScriptOrModule(const QTemporaryDir& folder, const std::string& stem, const std::string& code,
                            std::string* errors) {
  for (const char* extension : {".js", ".mjs"}) {
    const NodeRun run = RunNode({"--check", QString::fromStdString(WriteFile(folder, stem + extension, code))});
    if (run.exitCode == 0) return true;
    *errors += run.output;
  }
  return false;
}

TEST(CorpusSqueeze, EveryScriptStillParses) {
  if (NodeIsMissing()) GTEST_SKIP() << "Node.js is not installed: scripts/install-deps installs it";
  const std::vector<CodeFile> scripts = ReadCorpusFiles(".js");
  ASSERT_GT(scripts.size(), 50u);
  PrefsStandIn prefs;
  QTemporaryDir folder;
  int checked = 0;
  for (const CodeFile& script : scripts) {
    SCOPED_TRACE(script.relativePath);
    std::string errors;
    if (!ParsesAsScriptOrModule(folder, "original", script.code, &errors)) continue;
    errors.clear();
    const std::string squeezed = OptimizeModule::OptimizeScript(script.code, script.name);
    EXPECT_TRUE(ParsesAsScriptOrModule(folder, "squeezed", squeezed, &errors)) << errors;
    ++checked;
  }
  EXPECT_GT(checked, 50);
}

TEST(CorpusSqueeze, EveryStyleSheetStillParses) {
  if (NodeIsMissing()) GTEST_SKIP() << "Node.js is not installed: scripts/install-deps installs it";
  const std::vector<CodeFile> sheets = ReadCorpusFiles(".css");
  ASSERT_GT(sheets.size(), 50u);
  PrefsStandIn prefs;
  QTemporaryDir folder;
  QStringList arguments{QUILLMERE_SOURCE_DIR "/tests/optimizers/CssParseCheck.js"};
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    const std::string squeezed = OptimizeModule::OptimizeCSS(sheets[i].code, sheets[i].name);
    arguments << QString::fromStdString(WriteFile(folder, "original" + std::to_string(i) + ".css", sheets[i].code))
              << QString::fromStdString(WriteFile(folder, "squeezed" + std::to_string(i) + ".css", squeezed));
  }
  const NodeRun run = RunNode(arguments);
  ASSERT_EQ(run.exitCode, 0) << run.output
                             << "\n(scripts/install-deps installs css-tree into " QUILLMERE_NODE_TOOLS ")";

  std::istringstream reports(run.output);
  std::string original, squeezed;
  std::size_t compared = 0;
  for (; std::getline(reports, original) && std::getline(reports, squeezed); ++compared) {
    SCOPED_TRACE(sheets[compared].relativePath);
    // The reports differ in the file's name only.
    EXPECT_EQ(Platform::ReplaceAll(squeezed, "squeezed", "original"), original);
  }
  EXPECT_EQ(compared, sheets.size());
}

}  // namespace
