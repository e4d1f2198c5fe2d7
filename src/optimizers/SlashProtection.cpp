#include "optimizers/SlashProtection.h"

#include <array>
#include <utility>

#include "optimizers/TextOperations.h"

namespace SqueezerPasses {
namespace {

using TextOperations::ReplaceAllB;

constexpr std::string_view kEscape = "\x01";
constexpr std::string_view kEscapedEscape =
    "\x01"
    "0";

// In the order of protection: "// -->" is protected as "// " and "-->".
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kStandIns{{
    {"://",
     "\x01"
     "1"},
    {"// ",
     "\x01"
     "2"},
    {"//-->",
     "\x01"
     "3"},
}};

}  // namespace

std::string ProtectSlashes(std::string_view code) {
  std::string result = ReplaceAllB(code, kEscape, kEscapedEscape);
  for (const auto& [slashes, standIn] : kStandIns) result = ReplaceAllB(result, slashes, standIn);
  return result;
}

std::string RestoreSlashes(std::string_view code) {
  std::string result(code);
  for (const auto& [slashes, standIn] : kStandIns) result = ReplaceAllB(result, standIn, slashes);
  return ReplaceAllB(result, kEscapedEscape, kEscape);
}

}  // namespace SqueezerPasses
