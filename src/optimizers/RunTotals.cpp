/*
 * Holds the storage of the run totals, all zero or false until a run sets them.
 */
#include "optimizers/RunTotals.h"

namespace OptimizeModule {

std::int64_t totalSaved = 0;
std::int64_t origSize = 0;
std::int64_t webSize = 0;
std::int32_t totalLevels = 0;
std::int32_t totalWebPercent = 0;
bool levelTest = false;

}  // namespace OptimizeModule
