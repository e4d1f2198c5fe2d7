#include "NodeParseCheck.h"

#include <QProcess>

#include <algorithm>
#include <memory>

namespace OptimizerTesting {

std::vector<std::string> ParseErrors(const QString& node, const std::vector<std::filesystem::path>& scripts) {
  return CheckerErrors(node, {"--check"}, scripts);
}

std::vector<std::string> CheckerErrors(const QString& checker, const QStringList& options,
                                       const std::vector<std::filesystem::path>& files) {
  constexpr std::size_t kAtOnce = 4;
  std::vector<std::string> errors(files.size());
  for (std::size_t first = 0; first < files.size(); first += kAtOnce) {
    std::vector<std::unique_ptr<QProcess>> running;
    for (std::size_t index = first; index < std::min(first + kAtOnce, files.size()); ++index) {
      auto& process = running.emplace_back(std::make_unique<QProcess>());
      process->setProcessChannelMode(QProcess::MergedChannels);
      process->start(checker, QStringList(options) << QString::fromStdString(files[index].string()));
    }
    for (std::size_t offset = 0; offset < running.size(); ++offset) {
      QProcess& process = *running[offset];
      std::string& error = errors[first + offset];
      if (!process.waitForFinished(60000)) {
        error = "the checker did not finish";
      } else if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        error = process.readAll().toStdString();
        if (error.empty()) error = "the checker failed";
      }
    }
  }
  return errors;
}

}  // namespace OptimizerTesting
