// The totals of the current optimizing run, which the run, the page
// optimizer and the main window's drop handlers share. Byte counts are
// 64-bit, so a site above 4 GB keeps its true sizes. The totals keep the
// last run's values until the next run (or drop) sets them again.
#pragma once

#include <cstdint>

namespace OptimizeModule {

// Bytes saved by the run; the page optimizer adds each file's saving.
extern std::int64_t totalSaved;
// The size of every visible file the run met, refused ones included.
extern std::int64_t origSize;
// The size of every file handed to the page optimizer.
extern std::int64_t webSize;
// The folder depths the run met: 1 at the start of every run, one more
// each time the counting walk enters a folder deeper than the one it
// entered last.
extern std::int32_t totalLevels;
// The whole-number percentage of bytes saved over the web files of the
// last run, set when the run ends.
extern std::int32_t totalWebPercent;
// The PNG compression-level offer was answered: the end of the next run
// puts the PNG level back.
extern bool levelTest;

}  // namespace OptimizeModule
