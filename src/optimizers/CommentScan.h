#pragma once

// What the comment passes ask about the text around a comment.

#include <cstddef>
#include <initializer_list>
#include <string_view>

namespace OptimizeModule::CommentScan {

inline constexpr char CR = '\r';
inline constexpr char TAB = '\t';

// Whether the character before `position` is a blank, a TAB or a CR; the
// start of the code has none.
bool FollowsBlankTabOrCr(std::string_view code, std::size_t position);

// Whether `comment` holds one of `exact` (byte for byte) or "Copyright"
// (ignoring case): such a comment stays.
bool HoldsKeepText(std::string_view comment, std::initializer_list<std::string_view> exact);

// Whether `position` lies inside a text in double quotes, apostrophes or
// backticks that was opened earlier on the same line (backslash escapes
// counted).
bool InsideQuotedText(std::string_view code, std::size_t position);

}  // namespace OptimizeModule::CommentScan
