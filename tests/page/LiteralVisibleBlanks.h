// The replace-all of a row that takes away white space, written the slow,
// literal way, where the white space stays as one blank when it shows.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace LiteralVisibleBlanks {

// The marks "All returns" writes while it joins tags: a kept return's and
// a guarded tag's. A mark must be a byte the page does not hold: the
// tested texts hold characters 11 and 12 of their own, which stay, and
// never these two.
inline constexpr char kKeptReturnMark = '\x1e';
inline constexpr char kGuardMark = '\x1f';

// The white space of a row's find text, from `start` up to `end`.
struct Run {
  std::size_t start, end;
};

// Replaces each occurrence of `find`, one after the other in the text as
// changed so far: by `shown` where the run of white space shows a blank
// there, by `replacement` elsewhere. The marks of kept returns and guarded
// tags are read as the page holds them.
std::string ReplaceAllWhereNothingShows(std::string text, std::string_view find, std::string_view replacement,
                                        std::string_view shown, Run run);

}  // namespace LiteralVisibleBlanks
