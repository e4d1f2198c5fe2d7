#include "optimizers/TokenJoins.h"

#include "optimizers/InPlaceReplace.h"

namespace SqueezerPasses {
namespace {

bool IsWordByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') || byte == '_' ||
         byte == '$' || byte == '-' || byte >= 0x80;
}

}  // namespace

bool WouldJoin(char left, char right) {
  return (IsWordByte(left) && IsWordByte(right)) || (left == '+' && right == '+');
}

std::string DeleteTabs(std::string_view text) { return DeleteTabs(text, WouldJoin); }

std::string DeleteTabs(std::string_view text, bool (*keepsApart)(char before, char after)) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] != '\t') {
      result.push_back(text[i++]);
      continue;
    }
    while (i < text.size() && text[i] == '\t') ++i;
    if (!result.empty() && i < text.size() && keepsApart(result.back(), text[i])) result.push_back(' ');
  }
  return result;
}

void ReplaceAllKeepingTokensApart(std::string& text, std::string_view find, std::string_view replacement) {
  const bool dropsLeadingBlank = find.front() == ' ' && replacement.front() != ' ';
  const bool dropsTrailingBlank = find.back() == ' ' && replacement.back() != ' ';
  ReplaceEachInPlace(text, find, replacement, [&](std::size_t hit, std::size_t, std::size_t written) {
    const std::size_t after = hit + find.size();
    const bool joinsBefore = dropsLeadingBlank && written > 0 && WouldJoin(text[written - 1], replacement.front());
    const bool joinsAfter = dropsTrailingBlank && after < text.size() && WouldJoin(replacement.back(), text[after]);
    return joinsBefore || joinsAfter;
  });
}

}  // namespace SqueezerPasses
