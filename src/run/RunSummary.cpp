/*
 * Turns the run's byte counts into the whole percentages its summary shows.
 */
#include "run/RunSummary.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace RunSummary {

std::int32_t WholePercent(std::int64_t part, std::int64_t whole) {
  if (whole == 0) return 0;
  // For example, a part of 1 and a whole of 3 gives 33.33, which rounds to 33.
  const double percent = std::round(static_cast<double>(part) / static_cast<double>(whole) * 100.0);
  return static_cast<std::int32_t>(
      std::clamp<double>(percent, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::int32_t SpeedFigure(std::int32_t webPercent) {
  auto figure = static_cast<std::int32_t>(std::trunc(webPercent * 1.55));
  // For example, 80 gives 124, then 111, then 99, and the loop stops after two reductions.
  for (int reduction = 0; reduction < 5 && figure > 99; ++reduction) {
    figure = static_cast<std::int32_t>(std::trunc(figure * 0.9));
  }
  return figure;
}

}  // namespace RunSummary
