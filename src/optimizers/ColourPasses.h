#pragma once

// Six-digit colours of a style sheet written shorter: "#ffcc00" as "#fc0"
// and "#f00" (letter case ignored) as "red", where the value ends a
// declaration directly, before `terminator` (";" or "}").

#include <string>
#include <string_view>

namespace SqueezerPasses {

std::string ColourPass(std::string_view code, char terminator);

}  // namespace SqueezerPasses
