#pragma once

// A byte-exact search for short texts that jumps from one occurrence of a
// chosen byte of the text to the next with memchr: "^" in placeholders,
// "!" in comment openings, "?" and "%" in code delimiters, "/" in closing
// tags. On web pages, where "<" and ">" stand every few bytes, this is
// many times faster than a general search for a text that begins with one.

#include <cstddef>
#include <string>
#include <string_view>

namespace PrepareHandling {

class RareByteFinder {
 public:
  static constexpr std::size_t npos = std::string_view::npos;

  // `rareIndex` is the position in `find` of its rare byte.
  RareByteFinder(std::string_view find, std::size_t rareIndex);

  // The offset of the first occurrence that begins at `from` or later, or npos.
  std::size_t FindIn(std::string_view text, std::size_t from = 0) const;

 private:
  std::string find_;
  std::size_t rareIndex_;
};

}  // namespace PrepareHandling
