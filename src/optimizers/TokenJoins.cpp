#include "optimizers/TokenJoins.h"

#include "platform/text/TextFinder.h"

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

std::string ReplaceAllKeepingTokensApart(std::string_view text, std::string_view find, std::string_view replacement) {
  const bool dropsLeadingBlank = find.front() == ' ' && replacement.front() != ' ';
  const bool dropsTrailingBlank = find.back() == ' ' && replacement.back() != ' ';
  const Platform::TextFinder finder(find, Platform::CaseMode::Exact);
  std::string result;
  result.reserve(text.size());
  std::size_t done = 0;
  for (std::size_t hit = finder.FindIn(text); hit != Platform::TextFinder::npos; hit = finder.FindIn(text, done)) {
    result.append(text.substr(done, hit - done));
    done = hit + find.size();
    const bool joinsBefore = dropsLeadingBlank && !result.empty() && WouldJoin(result.back(), replacement.front());
    const bool joinsAfter = dropsTrailingBlank && done < text.size() && WouldJoin(replacement.back(), text[done]);
    result.append(joinsBefore || joinsAfter ? find : replacement);
  }
  return result.append(text.substr(done));
}

}  // namespace SqueezerPasses
