#pragma once

// Checking scripts with Node.js's own parser ("node --check"), for the
// tests that show optimized corpus scripts still parse.

#include <QString>

#include <filesystem>
#include <string>
#include <vector>

namespace OptimizerTesting {

// node's complaint about each script, "" for one that parses; four checks
// run at a time.
std::vector<std::string> ParseErrors(const QString& node, const std::vector<std::filesystem::path>& scripts);

}  // namespace OptimizerTesting
