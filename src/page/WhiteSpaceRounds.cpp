#include "page/WhiteSpaceRounds.h"

#include "optimizers/ByteSearch.h"
#include "page/VisibleBlanks.h"
#include "platform/text/TextFinder.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

namespace OptimizeModule {
namespace {

// The end of the run of `byte` that goes on at `at`: eight bytes at a
// time, since most runs are a line's indentation.
std::size_t RunEnd(std::string_view text, std::size_t at, char byte) {
  constexpr std::uint64_t kEveryByte = 0x0101010101010101ULL;
  const std::uint64_t run = kEveryByte * static_cast<unsigned char>(byte);
  for (; at + sizeof(std::uint64_t) <= text.size(); at += sizeof(std::uint64_t)) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + at, sizeof word);
    const std::uint64_t differs = word ^ run;
    if (differs == 0) continue;
    const int sameBits =
        std::endian::native == std::endian::little ? std::countr_zero(differs) : std::countl_zero(differs);
    return at + static_cast<std::size_t>(sameBits) / 8;
  }
  while (at < text.size() && text[at] == byte) ++at;
  return at;
}

// Rewrites every maximal run of `byte` in one scan: `lengthAfter` gets the
// run's length and the bytes before and after it (0 at either end) and
// gives the length it ends with; `startsAt` learns where the run starts.
// Runs that keep their length are copied with the text around them; with
// `singlesStay`, single bytes are not even looked at.
template <typename LengthAfter>
std::string RewriteRuns(std::string_view text, char byte, char next, LengthAfter lengthAfter,
                        bool singlesStay = false) {
  // Blank runs stand a few dozen bytes apart on most pages, where an inline
  // search costs less than a call for each; runs of TABs or returns stand
  // far apart, where the built search reads more bytes at a time.
  std::optional<Platform::TextFinder> finder;
  if (byte != ' ') {
    const char pair[2] = {byte, byte};
    finder.emplace(std::string_view(pair, singlesStay ? 2 : 1), Platform::CaseMode::Exact);
  }
  const auto nextRun = [&](std::size_t from) {
    if (finder) return std::min(finder->FindIn(text, from), text.size());
    return singlesStay ? SqueezerPasses::NextPairOf(text, from, byte) : SqueezerPasses::NextOf(text, from, byte);
  };
  std::string result;
  std::size_t done = 0;
  for (std::size_t start = nextRun(0); start < text.size();) {
    const std::size_t end = RunEnd(text, start, byte);
    const char before = start == 0 ? '\0' : text[start - 1];
    const char after = end == text.size() ? next : text[end];
    const std::size_t length = lengthAfter(end - start, before, after, start);
    if (length != end - start) {
      if (result.empty()) result.reserve(text.size());
      result.append(text.substr(done, start - done));
      result.append(length, byte);
      done = end;
    }
    start = nextRun(end);
  }
  result.append(text.substr(done));
  return result;
}

}  // namespace

std::string HalveRuns(std::string_view text, char byte, int rounds) {
  return RewriteRuns(
      text, byte, '\0',
      [rounds](std::size_t length, char /*before*/, char /*after*/, std::size_t /*startsAt*/) {
        // Each round turns a run of n into n / 2 rounded up, and halving a
        // rounded-up half rounds up as halving the run twice over would.
        const std::size_t divisor = std::size_t{1} << std::clamp(rounds, 0, 63);
        return length / divisor + (length % divisor != 0 ? 1 : 0);
      },
      true);
}

std::string HalveTabAndReturnRuns(std::string_view text) {
  constexpr int kRounds = 10;
  return HalveRuns(HalveRuns(text, '\t', kRounds), '\r', kRounds);
}

std::string SqueezeBlanksBeforeTags(std::string_view text, char next) {
  return RewriteRuns(
      text, ' ', next,
      [](std::size_t length, char /*before*/, char after, std::size_t /*startsAt*/) {
        if (after != '<' || length < 2) return length;
        // The round of n blanks finds the last n of the run and leaves one;
        // the rounds of more blanks than the run holds find nothing.
        for (std::size_t n = std::min<std::size_t>(50, length); n >= 2; --n)
          if (length >= n) length = length - n + 1;
        return length;
      },
      true);
}

std::string SqueezeBlankRuns(std::string_view text) {
  // A round of n turns a run of L into L / n + L % n, at most L / n + n - 1.
  // From 24 rounds on, that ends every run as one blank: the rounds from 24
  // down to 13 leave no run (of any length a size can hold) longer than
  // 14,254 blanks, and each length up to that, tried one by one, ends as
  // one in the rounds from 12 down to 2. From 49 rounds, the rounds down to
  // 41 leave at most 24,784 blanks, which the rounds from 40 down end as one.
  return RewriteRuns(
      text, ' ', '\0',
      [](std::size_t length, char /*before*/, char /*after*/, std::size_t /*startsAt*/) {
        return std::min<std::size_t>(length, 1);
      },
      true);
}

std::string DeleteBlanksBetweenTags(std::string_view text) {
  VisibleBlankTest blanks(text);
  return RewriteRuns(text, ' ', '\0', [&blanks](std::size_t length, char before, char after, std::size_t startsAt) {
    constexpr std::size_t kLongestRound = 50;
    const bool goes = before == '>' && after == '<' && length <= kLongestRound;
    return goes && !blanks.ShowsBlank(startsAt, startsAt + length) ? 0 : length;
  });
}

}  // namespace OptimizeModule
