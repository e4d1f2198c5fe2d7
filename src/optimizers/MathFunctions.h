#pragma once

// Inside calc() and the other math functions of style sheets, "+" and "-"
// need white space on both sides: "calc(100%+90px)" reads as a dimension
// followed by a signed number, which a browser rejects, dropping the whole
// declaration. Elsewhere ("a + b" between selectors) the blanks may go.

#include <cstddef>
#include <string_view>

namespace SqueezerPasses {

// calc(), min(), max(), clamp() and the other functions whose arguments
// are sums, letter case ignored, with or without a vendor prefix.
bool IsMathFunctionName(std::string_view name);

// Reads a style sheet once, front to back, and tells whether a place lies
// between the brackets of a math function, a bracket nested in one
// included. The code it reads may be rewritten behind the place asked
// about, as the in-place passes do (InPlaceReplace.h).
class MathFunctionReading {
 public:
  // Reads on from `from` (or from where it stopped, if later) up to `at`.
  bool Inside(std::string_view code, std::size_t from, std::size_t at);

 private:
  std::size_t read_ = 0;
  std::size_t depth_ = 0;  // brackets open since a math function's
};

}  // namespace SqueezerPasses
