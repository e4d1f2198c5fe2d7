#include "optimizers/MathFunctions.h"

#include <algorithm>
#include <array>

#include "platform/text/Strings.h"

namespace SqueezerPasses {
namespace {

constexpr std::array<std::string_view, 21> kMathFunctions = {
    "calc", "min",  "max",   "clamp", "round", "mod",   "rem", "sin", "cos", "tan",  "asin",
    "acos", "atan", "atan2", "pow",   "sqrt",  "hypot", "log", "exp", "abs", "sign",
};

bool IsNameByte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

}  // namespace

bool IsMathFunctionName(std::string_view name) {
  // "-webkit-calc": a vendor prefix runs to the second "-".
  if (name.starts_with('-')) {
    const std::size_t prefixEnd = name.find('-', 1);
    if (prefixEnd == std::string_view::npos) return false;
    name.remove_prefix(prefixEnd + 1);
  }
  return std::any_of(kMathFunctions.begin(), kMathFunctions.end(),
                     [name](std::string_view function) { return Platform::SameText(name, function); });
}

bool MathFunctionReading::Inside(std::string_view code, std::size_t from, std::size_t at) {
  std::size_t i = std::max(read_, from);
  for (; i < at; ++i) {
    const char c = code[i];
    if (c == '/' && i + 1 < code.size() && code[i + 1] == '*') {
      // A bracket in a comment is none.
      const std::size_t close = code.find("*/", i + 2);
      i = close == std::string_view::npos ? code.size() : close + 1;
    } else if (c == '(') {
      if (depth_ > 0) {
        ++depth_;
      } else {
        // The function's name stands right before its bracket, after `from`.
        std::size_t start = i;
        while (start > from && IsNameByte(code[start - 1])) --start;
        if (IsMathFunctionName(code.substr(start, i - start))) depth_ = 1;
      }
    } else if (c == ')' && depth_ > 0) {
      --depth_;
    }
  }
  read_ = i;
  return depth_ > 0;
}

}  // namespace SqueezerPasses
