#include "NodeChecks.h"

#include "TemporaryTree.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

#include <utility>

namespace PageTesting {
namespace {

std::string NodeModules() { return QUILLMERE_NODE_TOOLS "/node_modules"; }

}  // namespace

bool HasNodeTools() {
  for (const char* package : {"parse5", "acorn", "css-tree"})
    if (!std::filesystem::exists(NodeModules() + "/" + package)) return false;
  return !QStandardPaths::findExecutable("node").isEmpty();
}

std::vector<QJsonValue> NodeAnswers(const std::string& tool, const std::vector<std::filesystem::path>& files) {
  QStringList arguments{QString::fromStdString(QUILLMERE_SOURCE_DIR "/tests/" + tool)};
  for (const std::filesystem::path& file : files) arguments << QString::fromStdString(file.string());
  QProcess node;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("NODE_PATH", QString::fromStdString(NodeModules()));
  node.setProcessEnvironment(environment);
  node.start("node", arguments);
  EXPECT_TRUE(node.waitForFinished(600000)) << tool;
  EXPECT_EQ(node.exitCode(), 0) << tool << ": " << node.readAllStandardError().toStdString();
  return AnswerLines(node.readAllStandardOutput());
}

void ExpectPairAnswers(const std::string& tool, std::span<const PagePair> pairs, const std::string& extension) {
  const TestSupport::TemporaryTree tree;
  std::vector<std::filesystem::path> files;
  for (const PagePair& pair : pairs) {
    for (const auto& [side, page] : {std::pair{".original", pair.original}, {".optimized", pair.optimized}}) {
      const std::string name = pair.name + std::string(side) + extension;
      tree.MakeFile(name, page);
      files.emplace_back(tree.PathOf(name));
    }
  }
  const std::vector<QJsonValue> answers = NodeAnswers(tool, files);
  ASSERT_EQ(answers.size(), pairs.size()) << tool;
  for (std::size_t index = 0; index < answers.size(); ++index) {
    const QJsonArray differences = answers[index].toObject()["differences"].toArray();
    EXPECT_EQ(differences.isEmpty(), pairs[index].same) << pairs[index].name << ": " << Text(differences);
  }
}

std::vector<QJsonValue> AnswerLines(const QByteArray& output) {
  std::vector<QJsonValue> answers;
  for (const QByteArray& line : output.split('\n'))
    if (!line.isEmpty()) answers.push_back(QJsonDocument::fromJson("[" + line + "]").array().at(0));
  return answers;
}

std::string Text(const QJsonValue& value) {
  if (value.isString()) return value.toString().toStdString();
  const QJsonDocument document = value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
  return document.toJson(QJsonDocument::Compact).toStdString();
}

}  // namespace PageTesting
