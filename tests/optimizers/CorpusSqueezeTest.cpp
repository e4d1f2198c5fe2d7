// Every script and style sheet of the corpus, squeezed at the factory
// settings, still parses: scripts by Node.js ("node --check"), alone and
// after the comment remover (scripts that do not parse before are left
// out), style sheets by the css-tree parser, which must find the same
// errors (none, as a rule), as many rules, at-rules and declarations as in
// the original, and the same selectors and strings. A squeezed script
// holds the same string, template and regular-expression literals as its
// original, read by the acorn tokenizer.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "CorpusFiles.h"
#include "NodeParseCheck.h"
#include "PrefsStandIn.h"
#include "TestFiles.h"
#include "optimizers/CommentRemover.h"
#include "optimizers/Squeezers.h"
#include "platform/text/Strings.h"

namespace {

using namespace OptimizerTesting;
namespace fs = std::filesystem;

// Written with LF line ends, as the file's own convention comes back
// before the page optimizer writes it.
std::string WriteFile(const QTemporaryDir& folder, const std::string& name, const std::string& code) {
  const std::string path = folder.filePath(QString::fromStdString(name)).toStdString();
  TestSupport::WriteFile(path, Platform::ReplaceAllB(code, "\r", "\n"));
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

QString Node() { return QStandardPaths::findExecutable("node"); }

// Each script squeezed alone, and squeezed after the comment remover, as
// the page optimizer runs them at the factory settings.
TEST(CorpusSqueeze, EveryScriptStillParses) {
  QUILLMERE_SKIP_WITHOUT_CORPUS();
  if (Node().isEmpty()) GTEST_SKIP() << "Node.js is not installed: scripts/install-deps installs it";
  const std::vector<TestSupport::CorpusText> scripts = TestSupport::CorpusTexts({".js"});
  ASSERT_GT(scripts.size(), 50u);
  PrefsStandIn prefs;
  QTemporaryDir folder;
  std::vector<fs::path> originals, squeezed, squeezedWithoutComments;
  for (std::size_t i = 0; i < scripts.size(); ++i) {
    const std::string& code = scripts[i].text;
    const std::string& name = scripts[i].name;
    const std::string stem = std::to_string(i);
    originals.push_back(WriteFile(folder, stem + "-original.js", code));
    squeezed.push_back(WriteFile(folder, stem + "-squeezed.js", OptimizeModule::OptimizeScript(code, name)));
    const std::string withoutComments = OptimizeModule::RemoveScriptComments(code, name);
    squeezedWithoutComments.push_back(
        WriteFile(folder, stem + "-pipeline.js", OptimizeModule::OptimizeScript(withoutComments, name)));
  }
  QStringList literalChecks{QUILLMERE_SOURCE_DIR "/tests/optimizers/ScriptLiteralCheck.js"};
  for (std::size_t i = 0; i < scripts.size(); ++i)
    literalChecks << QString::fromStdString(originals[i].string()) << QString::fromStdString(squeezed[i].string());
  const NodeRun literalRun = RunNode(literalChecks);
  ASSERT_EQ(literalRun.exitCode, 0) << literalRun.output
                                    << "\n(scripts/install-deps installs acorn into " QUILLMERE_NODE_TOOLS ")";
  std::istringstream literalReports(literalRun.output);
  const std::vector<std::string> originalErrors = ParseErrors(Node(), originals);
  const std::vector<std::string> squeezedErrors = ParseErrors(Node(), squeezed);
  const std::vector<std::string> pipelineErrors = ParseErrors(Node(), squeezedWithoutComments);
  int checked = 0;
  for (std::size_t i = 0; i < scripts.size(); ++i) {
    SCOPED_TRACE(scripts[i].relativePath);
    // The corpus holds a script broken on purpose.
    std::string literalReport;
    std::getline(literalReports, literalReport);
    if (!originalErrors[i].empty()) continue;
    EXPECT_EQ(squeezedErrors[i], "");
    EXPECT_EQ(literalReport, "\"\"") << "a literal changed";
    EXPECT_EQ(pipelineErrors[i], "") << "after the comment remover";
    ++checked;
  }
  EXPECT_GT(checked, 50);
}

TEST(CorpusSqueeze, EveryStyleSheetStillParses) {
  QUILLMERE_SKIP_WITHOUT_CORPUS();
  if (Node().isEmpty()) GTEST_SKIP() << "Node.js is not installed: scripts/install-deps installs it";
  const std::vector<TestSupport::CorpusText> sheets = TestSupport::CorpusTexts({".css"});
  ASSERT_GT(sheets.size(), 50u);
  PrefsStandIn prefs;
  QTemporaryDir folder;
  QStringList arguments{QUILLMERE_SOURCE_DIR "/tests/optimizers/CssParseCheck.js"};
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    const std::string squeezed = OptimizeModule::OptimizeCSS(sheets[i].text, sheets[i].name);
    arguments << QString::fromStdString(WriteFile(folder, "original" + std::to_string(i) + ".css", sheets[i].text))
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
