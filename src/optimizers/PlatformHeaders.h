#pragma once

// Publishing platforms find a plugin, a theme or a page template by the
// header fields of a comment near the top of its file ("Plugin Name:" on a
// line of its own, after blanks, slashes, stars or "#"). Such a comment is
// data: removed or squeezed, the platform no longer finds the file.

#include <string_view>

namespace SqueezerPasses {

// Whether `comment` holds one of those fields at the start of a line.
bool HoldsPlatformHeader(std::string_view comment);

}  // namespace SqueezerPasses
