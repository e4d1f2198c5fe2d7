// The code files of the corpus, driven through the page optimizer at the
// factory settings, still parse afterwards: every script with Node.js
// ("node --check"), every JSON file (its name holds ".js", so it is
// squeezed as a script) as JSON, every style sheet alike with css-tree,
// and every PHP file with "php -l", the corpus's one and small files of
// our own that mix PHP with markup, hold heredocs, "#" and "//" comments
// and "?>" at line ends.
#include "NodeParseCheck.h"
#include "SiteDriver.h"
#include "TestFiles.h"
#include "platform/text/Strings.h"

#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>

#include <filesystem>
#include <sstream>

namespace {

using OptimizerTesting::CheckerErrors;
using OptimizerTesting::ParseErrors;
using PageTesting::SiteDriver;
namespace fs = std::filesystem;

auto HasExtension(const char* extension) {
  return [extension](const fs::path& path) { return Platform::Lowercase(path.extension().string()) == extension; };
}

QString Tool(const char* name) { return QStandardPaths::findExecutable(name); }

class CodeFileCheck : public SiteDriver {
 protected:
  // The files of the corpus with that extension, driven.
  std::vector<std::string> DriveFiles(const char* extension) {
    const std::vector<std::string> files = CopySite(HasExtension(extension));
    Drive(files);
    EXPECT_FALSE(Main().SaveOptFileError);
    EXPECT_EQ(Rows().size(), files.size());
    return files;
  }
  std::vector<fs::path> Paths(const std::vector<std::string>& files, bool outputs) const {
    std::vector<fs::path> paths;
    for (const std::string& file : files) paths.emplace_back(outputs ? DuplicatePath(file) : WebPath(file));
    return paths;
  }
  // Every file the checker accepted before it accepts afterwards.
  void ExpectStillAccepted(const QString& checker, const QStringList& options, const std::vector<std::string>& files,
                           std::size_t atLeast) {
    const std::vector<std::string> before = CheckerErrors(checker, options, Paths(files, false));
    const std::vector<std::string> after = CheckerErrors(checker, options, Paths(files, true));
    std::size_t checked = 0;
    for (std::size_t index = 0; index < files.size(); ++index) {
      if (!before[index].empty()) continue;
      EXPECT_EQ(after[index], "") << files[index];
      ++checked;
    }
    EXPECT_GE(checked, atLeast);
  }
};

TEST_F(CodeFileCheck, EveryScriptStillParses) {
  if (Tool("node").isEmpty()) GTEST_SKIP() << "Node.js is missing: scripts/install-deps installs it";
  ExpectStillAccepted(Tool("node"), {"--check"}, DriveFiles(".js"), 50);
}

TEST_F(CodeFileCheck, EveryJsonFileStillParses) {
  const std::vector<std::string> files = DriveFiles(".json");
  ASSERT_FALSE(files.empty());
  for (const std::string& file : files) {
    QJsonParseError before{}, after{};
    QJsonDocument::fromJson(QByteArray::fromStdString(TestSupport::ReadFile(WebPath(file))), &before);
    if (before.error != QJsonParseError::NoError) continue;
    QJsonDocument::fromJson(QByteArray::fromStdString(TestSupport::ReadFile(DuplicatePath(file))), &after);
    EXPECT_EQ(after.error, QJsonParseError::NoError) << file << ": " << after.errorString().toStdString();
  }
}

TEST_F(CodeFileCheck, EveryStyleSheetParsesAlike) {
  const std::string modules = QUILLMERE_NODE_TOOLS "/node_modules";
  if (Tool("node").isEmpty() || !fs::exists(modules + "/css-tree"))
    GTEST_SKIP() << "Node.js or css-tree is missing: scripts/install-deps installs them";
  const std::vector<std::string> files = DriveFiles(".css");
  ASSERT_GT(files.size(), 50u);
  QStringList arguments{QUILLMERE_SOURCE_DIR "/tests/optimizers/CssParseCheck.js"};
  for (const std::string& file : files)
    arguments << QString::fromStdString(WebPath(file)) << QString::fromStdString(DuplicatePath(file));
  QProcess node;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("NODE_PATH", QString::fromStdString(modules));
  node.setProcessEnvironment(environment);
  node.start(Tool("node"), arguments);
  ASSERT_TRUE(node.waitForFinished(120000));
  ASSERT_EQ(node.exitCode(), 0) << node.readAllStandardError().toStdString();
  std::istringstream reports(node.readAllStandardOutput().toStdString());
  std::string original, optimized;
  std::size_t compared = 0;
  for (; std::getline(reports, original) && std::getline(reports, optimized); ++compared) {
    const std::string& file = files[compared];
    // The reports differ in the file's path only.
    EXPECT_EQ(Platform::ReplaceAllB(optimized, DuplicatePath(file), WebPath(file)), original) << file;
  }
  EXPECT_EQ(compared, files.size());
}

TEST_F(CodeFileCheck, EveryPhpFileStillParses) {
  if (Tool("php").isEmpty()) GTEST_SKIP() << "PHP is missing: scripts/install-deps installs php-cli";
  CopySite(HasExtension(".php"));
  AddFile("own/mixed.php",
          "<html>\n<head><title><?php echo $title; ?></title></head>\n<body>\n"
          "<?php if ($items) { ?>\n  <ul>\n  <?php foreach ($items as $item) { ?>\n"
          "    <li><?= htmlspecialchars($item) ?></li>\n  <?php } ?>\n  </ul>\n"
          "<?php } else { ?>\n  <p>None</p>\n<?php } ?>\n"
          "<script>\n  var a = 1; // note\n  var b = a + 1;\n</script>\n</body>\n</html>\n");
  AddFile("own/heredoc.php",
          "<?php\n$name = \"x\";\n$text = <<<EOT\n  Hello $name,\n    kept   as   written.\nEOT;\n"
          "$raw = <<<'RAW'\n// not a comment\n# nor this\nRAW;\necho $text . $raw;\n");
  AddFile("own/comments.php",
          "<?php\n# a hash comment\n// a slash comment\n$a = 1; # after code\n$b = 2; // after code\n"
          "/* a block\n   comment */\n$url = \"http://example.com/#top\"; // a URL in a string\n"
          "echo $a + $b, $url;\n?>\n");
  AddFile("own/closers.php",
          "<p>Start</p>\n<?php echo \"a\"; ?> \n<?php echo \"b\"; ?>\n<p><?php echo \"c\" ?> text</p>\n"
          "<?php\nfunction twice($x) {\n\treturn $x * 2;\n}\necho twice(3);\n");
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(WebPath("")))
    if (HasExtension(".php")(entry.path())) files.push_back(fs::relative(entry.path(), WebPath("")).string());
  ASSERT_GE(files.size(), 5u);
  Drive(files);
  EXPECT_EQ(Rows().size(), files.size());
  ExpectStillAccepted(Tool("php"), {"-l"}, files, 5);
}

}  // namespace
