// Runs the reference command-line tools the image benchmarks compare with,
// without a shell: one program, or two joined by a pipe.
#pragma once

#include <string>
#include <vector>

namespace Bench {

using Command = std::vector<std::string>;

// True when every program exited with status 0.
bool Run(const Command& command);
bool RunPiped(const Command& producer, const Command& consumer, const std::string& outputPath);

bool ToolInstalled(const std::string& program);

}  // namespace Bench
