#include "platform/images/PngFilters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>

namespace Platform {
namespace {

constexpr int kFilterTypes = 5;

// Without branches, so that a loop of it vectorizes.
std::uint8_t Paeth(int left, int above, int upperLeft) {
  const int toLeft = std::abs(above - upperLeft), toAbove = std::abs(left - upperLeft),
            toUpperLeft = std::abs(left + above - 2 * upperLeft);
  const int nearer = toAbove <= toUpperLeft ? above : upperLeft;
  return static_cast<std::uint8_t>(toLeft <= toAbove && toLeft <= toUpperLeft ? left : nearer);
}

// Writes the filter type byte and the filtered row into `out`. Each type
// has its own loop, and the first pixel (which has nothing to its left) is
// done apart, so that the loops stay simple enough to vectorize.
void FilterRow(int type, const std::uint8_t* __restrict row, const std::uint8_t* __restrict prior, std::size_t length,
               std::size_t unit, std::uint8_t* __restrict out) {
  *out++ = static_cast<std::uint8_t>(type);
  const std::size_t first = std::min(unit, length);
  switch (type) {
    case 1:
      std::copy_n(row, first, out);
      for (std::size_t i = first; i < length; ++i) out[i] = static_cast<std::uint8_t>(row[i] - row[i - unit]);
      break;
    case 2:
      for (std::size_t i = 0; i < length; ++i) out[i] = static_cast<std::uint8_t>(row[i] - prior[i]);
      break;
    case 3:
      for (std::size_t i = 0; i < first; ++i) out[i] = static_cast<std::uint8_t>(row[i] - prior[i] / 2);
      for (std::size_t i = first; i < length; ++i)
        out[i] = static_cast<std::uint8_t>(row[i] - (row[i - unit] + prior[i]) / 2);
      break;
    case 4:
      // With nothing to the left, Paeth predicts the byte above.
      for (std::size_t i = 0; i < first; ++i) out[i] = static_cast<std::uint8_t>(row[i] - prior[i]);
      for (std::size_t i = first; i < length; ++i)
        out[i] = static_cast<std::uint8_t>(row[i] - Paeth(row[i - unit], prior[i], prior[i - unit]));
      break;
    default:
      std::copy_n(row, length, out);
      break;
  }
}

std::uint64_t MagnitudeSum(const std::uint8_t* filtered, std::size_t length) {
  std::uint64_t sum = 0;
  for (std::size_t i = 1; i < length; ++i)
    sum += static_cast<std::uint64_t>(std::abs(static_cast<std::int8_t>(filtered[i])));
  return sum;
}

// Lower is better: the row's size in bits under an ideal order-0 code.
double EntropyCost(const std::uint8_t* filtered, std::size_t length) {
  std::array<std::uint32_t, 256> counts{};
  for (std::size_t i = 0; i < length; ++i) ++counts[filtered[i]];
  double cost = 0;
  const double total = static_cast<double>(length);
  for (std::uint32_t count : counts)
    if (count != 0) cost -= count * std::log2(count / total);
  return cost;
}

}  // namespace

const char* NameOf(FilterStrategy strategy) {
  static constexpr const char* kNames[] = {"none", "sub", "up", "average", "paeth", "minimum sum", "entropy"};
  return kNames[static_cast<int>(strategy)];
}

void FilterRows(const PngScanlines& lines, FilterStrategy strategy, std::uint32_t first, std::uint32_t count,
                Bytes& out) {
  const std::size_t stride = lines.rowBytes + 1;
  const std::uint32_t last = std::min(lines.height, first + count);
  out.resize(stride * (last - first));
  const Bytes zeroRow(first == 0 ? lines.rowBytes : 0, 0);
  const int fixed = static_cast<int>(strategy);
  const bool perRow = fixed >= kFilterTypes;
  // Each row in every filter type, to keep the best of them.
  const auto trials = std::make_unique_for_overwrite<std::uint8_t[]>(perRow ? stride * kFilterTypes : 0);

  for (std::uint32_t y = first; y < last; ++y) {
    const std::uint8_t* row = lines.Row(y);
    const std::uint8_t* prior = y == 0 ? zeroRow.data() : row - lines.rowBytes;
    std::uint8_t* target = &out[(y - first) * stride];
    if (!perRow) {
      FilterRow(fixed, row, prior, lines.rowBytes, lines.filterUnit, target);
      continue;
    }
    int best = 0;
    double bestCost = std::numeric_limits<double>::max();
    for (int type = 0; type < kFilterTypes; ++type) {
      std::uint8_t* trial = &trials[type * stride];
      FilterRow(type, row, prior, lines.rowBytes, lines.filterUnit, trial);
      const double cost = strategy == FilterStrategy::MinimumSum ? static_cast<double>(MagnitudeSum(trial, stride))
                                                                 : EntropyCost(trial, stride);
      if (cost < bestCost) bestCost = cost, best = type;
    }
    std::copy_n(&trials[best * stride], stride, target);
  }
}

Bytes FilterScanlines(const PngScanlines& lines, FilterStrategy strategy) {
  Bytes filtered;
  FilterRows(lines, strategy, 0, lines.height, filtered);
  return filtered;
}

}  // namespace Platform
