#include "optimizers/PlatformHeaders.h"

#include <array>

namespace SqueezerPasses {
namespace {

// What may stand between a line's start and a header field.
bool IsHeaderLead(char c) { return c == ' ' || c == '\t' || c == '/' || c == '*' || c == '#' || c == '@'; }

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

bool HoldsPlatformHeader(std::string_view comment) {
  static constexpr std::string_view kNameField = " Name:";
  static constexpr std::array<std::string_view, 3> kKinds = {"Plugin", "Theme", "Template"};
  for (std::size_t field = comment.find(kNameField); field != std::string_view::npos;
       field = comment.find(kNameField, field + 1)) {
    for (const std::string_view kind : kKinds) {
      if (field < kind.size() || comment.substr(field - kind.size(), kind.size()) != kind) continue;
      std::size_t lead = field - kind.size();
      while (lead > 0 && IsHeaderLead(comment[lead - 1])) --lead;
      if (lead == 0 || IsLineEnd(comment[lead - 1])) return true;
    }
  }
  return false;
}

}  // namespace SqueezerPasses
