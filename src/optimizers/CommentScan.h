#pragma once

// What the comment passes ask about the text around a comment.

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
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

// Removes every comment that `opening` starts and `removable(at, comment)`
// allows, up to its line end, which stays; the comment is the text from
// `at` to that line end. An opening with no line end after it ends the
// pass, as no later one has one either. Yields after every opening.
void RemoveLineComments(std::string& code, std::string_view opening,
                        const std::function<bool(std::size_t at, std::string_view comment)>& removable);

}  // namespace OptimizeModule::CommentScan
