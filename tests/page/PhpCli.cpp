#include "PhpCli.h"

#include <gtest/gtest.h>
#include <QProcess>
#include <QStandardPaths>

namespace PageTesting {

QString PhpCli() { return QStandardPaths::findExecutable("php"); }

std::string RunPhp(const QString& php, const std::string& path) {
  QProcess process;
  process.start(php, {"-n", "-f", QString::fromStdString(path)});
  EXPECT_TRUE(process.waitForFinished(20000)) << path;
  EXPECT_EQ(process.exitCode(), 0) << path << ": " << process.readAllStandardError().toStdString();
  return process.readAllStandardOutput().toStdString();
}

}  // namespace PageTesting
