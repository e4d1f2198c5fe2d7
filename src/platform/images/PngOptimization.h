// The lossless PNG optimization itself, free of any event or thread of the
// caller: decode, choose among the forms the reduction rules allow, try
// filters and compressors, and answer a new file only when it decodes to
// exactly the input's pixels and is smaller than the input.
#pragma once

#include "platform/images/FileBytes.h"

#include <functional>
#include <optional>
#include <stop_token>
#include <string>

namespace Platform {

struct PngOptimizationSettings {
  // 0 fast, 1 thorough, 2 thorough and zopfli.
  int level = 1;
  bool noColorTypeReduction = false;
  bool noBitDepthReduction = false;
  bool noPaletteReduction = false;
};

// Called from worker threads, in any order.
struct PngOptimizationReport {
  std::function<void(int done, int total)> progress;
  std::function<void(const std::string&)> log;
};

// Once `stop` is set, no trial starts and a running zlib trial is given up
// at its next band of rows (a zopfli trial runs to its end), and the
// answer is nothing.
std::optional<Bytes> OptimizePng(const Bytes& input, const PngOptimizationSettings& settings,
                                 const PngOptimizationReport& report, std::stop_token stop = {});

}  // namespace Platform
