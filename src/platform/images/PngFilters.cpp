#include "platform/images/PngFilters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace Platform {
namespace {

constexpr int kFilterTypes = 5;

std::uint8_t Paeth(int left, int above, int upperLeft) {
  const int estimate = left + above - upperLeft;
  const int toLeft = std::abs(estimate - left), toAbove = std::abs(estimate - above),
            toUpperLeft = std::abs(estimate - upperLeft);
  if (toLeft <= toAbove && toLeft <= toUpperLeft) return static_cast<std::uint8_t>(left);
  return static_cast<std::uint8_t>(toAbove <= toUpperLeft ? above : upperLeft);
}

// Writes the filter type byte and the filtered row into `out`.
void FilterRow(int type, const std::uint8_t* row, const std::uint8_t* prior, std::size_t length, std::size_t unit,
               std::uint8_t* out) {
  *out++ = static_cast<std::uint8_t>(type);
  for (std::size_t i = 0; i < length; ++i) {
    const int left = i >= unit ? row[i - unit] : 0;
    const int above = prior[i];
    const int upperLeft = i >= unit ? prior[i - unit] : 0;
    int predicted = 0;
    switch (type) {
      case 1:
        predicted = left;
        break;
      case 2:
        predicted = above;
        break;
      case 3:
        predicted = (left + above) / 2;
        break;
      case 4:
        predicted = Paeth(left, above, upperLeft);
        break;
      default:
        break;
    }
    out[i] = static_cast<std::uint8_t>(row[i] - predicted);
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
  Bytes trials(perRow ? stride * kFilterTypes : 0);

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
