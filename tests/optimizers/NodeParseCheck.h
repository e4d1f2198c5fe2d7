#pragma once

// Checking scripts with Node.js's own parser ("node --check"), and code
// files with another checker that answers by its exit code ("php -l"), for
// the tests that show optimized corpus files still parse.

#include <QString>
#include <QStringList>

#include <filesystem>
#include <string>
#include <vector>

namespace OptimizerTesting {

// node's complaint about each script, "" for one that parses; four checks
// run at a time.
std::vector<std::string> ParseErrors(const QString& node, const std::vector<std::filesystem::path>& scripts);

// The same with `checker` `options` file: its output for each file it
// rejects, "" for one it accepts.
std::vector<std::string> CheckerErrors(const QString& checker, const QStringList& options,
                                       const std::vector<std::filesystem::path>& files);

}  // namespace OptimizerTesting
