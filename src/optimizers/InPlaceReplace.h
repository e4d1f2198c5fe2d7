#pragma once

// The squeezers' passes only ever shorten the code, so each replace-all
// writes its result into the code itself: what it keeps moves to the front,
// nothing is copied or allocated when `find` does not occur, and the code
// from the end of the last occurrence on is still the code as passed.

#include <cstring>
#include <string>
#include <string_view>

namespace SqueezerPasses {

// Finds `find` by looking for its least common byte with memchr: the
// squeezers' patterns are short and most begin or end with a blank or a
// CR, which code is full of.
class AnchoredFinder {
 public:
  static constexpr std::size_t npos = std::string_view::npos;

  explicit AnchoredFinder(std::string_view find) : find_(find) {
    for (std::size_t i = 0; i < find.size(); ++i)
      if (Commonness(find[i]) < Commonness(find[anchor_])) anchor_ = i;
  }

  // The first occurrence at or after `from`, or npos.
  std::size_t FindIn(std::string_view text, std::size_t from = 0) const {
    if (find_.empty() || find_.size() > text.size()) return npos;
    const std::size_t last = text.size() - find_.size();
    for (std::size_t start = from; start <= last;) {
      const void* hit = std::memchr(text.data() + start + anchor_, find_[anchor_], last - start + 1);
      if (hit == nullptr) return npos;
      start = static_cast<std::size_t>(static_cast<const char*>(hit) - text.data()) - anchor_;
      std::size_t same = 0;
      while (same < find_.size() && text[start + same] == find_[same]) ++same;
      if (same == find_.size()) return start;
      ++start;
    }
    return npos;
  }

 private:
  static int Commonness(char c) {
    if (c == ' ') return 3;
    if (c == '\r' || c == '\t') return 2;
    const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    return letterOrDigit ? 1 : 0;
  }

  std::string_view find_;
  std::size_t anchor_ = 0;
};

// Every occurrence of `find`, left to right, becomes `replacement` (no
// longer than `find`), except where `keeps(hit, done, written)` holds: the
// occurrence at `hit` then stays. `done` is where the occurrence before
// ended (0 before the first), and code[done, hit) is still as passed;
// code[0, written) is the result so far.
template <typename KeepsOccurrence>
void ReplaceEachInPlace(std::string& code, std::string_view find, std::string_view replacement, KeepsOccurrence keeps) {
  const AnchoredFinder finder(find);
  std::size_t hit = finder.FindIn(code);
  if (hit == AnchoredFinder::npos) return;
  std::size_t written = hit, done = 0;
  for (bool first = true; hit != AnchoredFinder::npos; hit = finder.FindIn(code, done), first = false) {
    if (!first) {
      std::memmove(code.data() + written, code.data() + done, hit - done);
      written += hit - done;
    }
    const std::string_view with = keeps(hit, done, written) ? find : replacement;
    std::memmove(code.data() + written, with.data(), with.size());
    written += with.size();
    done = hit + find.size();
  }
  std::memmove(code.data() + written, code.data() + done, code.size() - done);
  code.resize(written + code.size() - done);
}

inline void ReplaceAllInPlace(std::string& code, std::string_view find, std::string_view replacement) {
  ReplaceEachInPlace(code, find, replacement, [](std::size_t, std::size_t, std::size_t) { return false; });
}

}  // namespace SqueezerPasses
