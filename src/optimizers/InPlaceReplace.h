#pragma once

// The squeezers' passes only ever shorten the code, so each replace-all
// writes its result into the code itself: what it keeps moves to the front,
// nothing is copied or allocated when `find` does not occur, and the code
// from the end of the last occurrence on is still the code as passed.

#include <cstring>
#include <string>
#include <string_view>

#include "platform/text/TextFinder.h"

namespace SqueezerPasses {

// The squeezers' patterns are found byte for byte. They begin or end with
// blanks, CRs, ";" and braces, which code is full of, so no single byte of
// them is a rare one to look for: the finder's filter on the first and the
// last byte together is what skips the code between.
// A pass that uses the same pattern on every code it gets builds its
// finder once; the pattern must outlive it.
class ShortPatternFinder : public Platform::TextFinder {
 public:
  explicit ShortPatternFinder(std::string_view find) : TextFinder(find, Platform::CaseMode::Exact), pattern_(find) {}
  std::string_view Pattern() const { return pattern_; }

 private:
  std::string_view pattern_;
};

// Every occurrence of the finder's pattern, left to right, becomes
// `replacement` (no longer than the pattern), except where
// `keeps(hit, done, written)` holds: the occurrence at `hit` then stays.
// `done` is where the occurrence before ended (0 before the first),
// code[done, hit) is still as passed, and code[0, written) is the result up
// to `done`.
template <typename KeepsOccurrence>
void ReplaceEachInPlace(std::string& code, const ShortPatternFinder& finder, std::string_view replacement,
                        KeepsOccurrence keeps) {
  const std::string_view find = finder.Pattern();
  std::size_t hit = finder.FindIn(code);
  if (hit == ShortPatternFinder::npos) return;
  std::size_t written = hit, done = 0;
  for (bool first = true; hit != ShortPatternFinder::npos; hit = finder.FindIn(code, done), first = false) {
    const std::string_view with = keeps(hit, done, written) ? find : replacement;
    if (!first) {
      std::memmove(code.data() + written, code.data() + done, hit - done);
      written += hit - done;
    }
    std::memmove(code.data() + written, with.data(), with.size());
    written += with.size();
    done = hit + find.size();
  }
  std::memmove(code.data() + written, code.data() + done, code.size() - done);
  code.resize(written + code.size() - done);
}

template <typename KeepsOccurrence>
void ReplaceEachInPlace(std::string& code, std::string_view find, std::string_view replacement, KeepsOccurrence keeps) {
  ReplaceEachInPlace(code, ShortPatternFinder(find), replacement, keeps);
}

inline void ReplaceAllInPlace(std::string& code, const ShortPatternFinder& finder, std::string_view replacement) {
  ReplaceEachInPlace(code, finder, replacement, [](std::size_t, std::size_t, std::size_t) { return false; });
}

inline void ReplaceAllInPlace(std::string& code, std::string_view find, std::string_view replacement) {
  ReplaceAllInPlace(code, ShortPatternFinder(find), replacement);
}

}  // namespace SqueezerPasses
