#pragma once

// Six-digit colours of a style sheet written shorter: "#ffcc00" as "#fc0"
// and "#f00" (letter case ignored) as "red", where the value ends a
// declaration directly, before ";" or "}".

#include <string>

namespace SqueezerPasses {

// The pass for ";" and then the one for "}", in the code itself.
void ColourPasses(std::string& code);

}  // namespace SqueezerPasses
