#include "page/WhiteSpaceRounds.h"

#include "optimizers/ByteSearch.h"
#include "page/VisibleBlanks.h"
#include "platform/text/TextFinder.h"

#include <algorithm>
#include <cstddef>

namespace OptimizeModule {
namespace {

// Rewrites every maximal run of `byte` in one scan: `lengthAfter` gets the
// run's length and the bytes before and after it (0 at either end) and
// gives the length it ends with; `startsAt` learns where the run starts.
// Runs that keep their length are copied with the text around them; with
// `singlesStay`, single bytes are not even looked at.
template <typename LengthAfter>
std::string RewriteRuns(std::string_view text, char byte, char next, LengthAfter lengthAfter,
                        bool singlesStay = false) {
  const char pair[2] = {byte, byte};
  const std::string_view runStart(pair, singlesStay ? 2 : 1);
  const Platform::TextFinder finder(runStart, Platform::CaseMode::Exact);
  // Blank runs stand a few dozen bytes apart on most pages, where an inline
  // search costs less than a call for each; runs of TABs or returns stand
  // far apart, where the built search reads more bytes at a time.
  const auto nextRun = [&](std::size_t from) {
    if (byte != ' ') return std::min(finder.FindIn(text, from), text.size());
    return singlesStay ? SqueezerPasses::NextPairOf(text, from, byte) : SqueezerPasses::NextOf(text, from, byte);
  };
  std::string result;
  std::size_t done = 0;
  for (std::size_t start = nextRun(0); start < text.size();) {
    std::size_t end = start;
    while (end < text.size() && text[end] == byte) ++end;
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
        // Each round turns a run of n into n / 2 rounded up.
        for (int round = 0; round < rounds && length > 1; ++round) length = (length + 1) / 2;
        return length;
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

std::string SqueezeBlankRuns(std::string_view text, std::size_t longestRound) {
  return RewriteRuns(
      text, ' ', '\0',
      [longestRound](std::size_t length, char /*before*/, char /*after*/, std::size_t /*startsAt*/) {
        if (length < 2) return length;
        // Each group of n blanks becomes one; the rest of the run stays. The
        // rounds of more blanks than the run holds find nothing.
        // A run down to one blank stays one, whatever rounds are left.
        for (std::size_t n = std::min(longestRound, length); n >= 2 && length > 1; --n)
          length = length / n + length % n;
        return length;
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
