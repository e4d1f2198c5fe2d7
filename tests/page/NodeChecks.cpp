#include "NodeChecks.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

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
