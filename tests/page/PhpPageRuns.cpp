#include "PhpPageRuns.h"

#include "NodeChecks.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

namespace PageTesting {

bool HasPhp() { return !QStandardPaths::findExecutable("php").isEmpty(); }

std::vector<QJsonValue> PhpPageAnswers(const std::vector<std::filesystem::path>& paths) {
  constexpr std::size_t kPerPage = 4;
  std::vector<QJsonValue> answers;
  // A fatal error ends the process after the line of its pair: the pairs
  // after it go to the next one.
  while (answers.size() * kPerPage < paths.size()) {
    // The pages run without a php.ini; the check reads tokens.
    QStringList arguments{"-n", "-d", "extension=tokenizer", QUILLMERE_SOURCE_DIR "/tests/page/PhpPagesCheck.php"};
    for (std::size_t k = answers.size() * kPerPage; k < paths.size(); ++k)
      arguments << QString::fromStdString(paths[k].string());
    QProcess php;
    php.start(QStandardPaths::findExecutable("php"), arguments);
    EXPECT_TRUE(php.waitForFinished(600000)) << "PhpPagesCheck.php";
    const std::vector<QJsonValue> lines = AnswerLines(php.readAllStandardOutput());
    if (lines.empty()) {
      ADD_FAILURE() << "PhpPagesCheck.php answered nothing: " << php.readAllStandardError().toStdString();
      const QString page = QString::fromStdString(paths[answers.size() * kPerPage].string());
      answers.push_back(
          QJsonObject{{"file", page}, {"problems", QJsonArray{"not checked"}}, {"differences", QJsonArray{}}});
    }
    answers.insert(answers.end(), lines.begin(), lines.end());
  }
  return answers;
}

}  // namespace PageTesting
