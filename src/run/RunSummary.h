// The figures of a run's summary.
#pragma once

#include <cstdint>

namespace RunSummary {

// part / whole × 100, rounded to the nearest whole number (halves away
// from zero); 0 for a whole of 0, and kept within 32 bits.
std::int32_t WholePercent(std::int64_t part, std::int64_t whole);

// How much faster the site loads, in percent, for the percentage of the
// web files' bytes saved: 1.55 times that, then reduced by a tenth at most
// five times while it is above 99.
std::int32_t SpeedFigure(std::int32_t webPercent);

}  // namespace RunSummary
