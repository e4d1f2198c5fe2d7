#include "LiteralAddressPasses.h"

#include "platform/text/CharacterClasses.h"
#include "platform/text/Fields.h"
#include "platform/text/RegEx.h"
#include "platform/text/Strings.h"

#include <cstdint>
#include <vector>

namespace LiteralAddressPasses {
namespace {

using Platform::InStr;
using Platform::InStrB;
using Platform::Left;
using Platform::Len;
using Platform::Mid;
using Platform::ReplaceAllB;

const std::string VT = "\x0b";

Platform::RegEx Caseless(const std::string& pattern) {
  Platform::RegEx regEx;
  regEx.SearchPattern = pattern;
  regEx.Options.CaseSensitive = false;
  return regEx;
}

// Every "&amp;" that a query's "name=" follows inside the value, in one scan.
std::string CleanValue(const std::string& value) {
  std::string cleaned;
  std::int64_t from = 1;
  for (std::int64_t p; (p = InStr(from, value, "&amp;")) != 0;) {
    cleaned += Mid(value, from, p - from);
    std::int64_t after = p + 5;
    while (after <= Len(value) && Platform::IsASCIILetterOrDigit(value[after - 1])) ++after;
    cleaned += after > p + 5 && after <= Len(value) && value[after - 1] == '=' ? "&" : Mid(value, p, 5);
    from = p + 5;
  }
  return cleaned + Mid(value, from);
}

}  // namespace

std::string QualifyURLs(std::string text) {
  for (const std::string quote : {"\"", "'"}) {
    const Platform::RegEx pattern = Caseless("\\" + quote + "[A-Z]+\\:\\/\\/[A-Z0-9.\\-]+\\" + quote);
    std::size_t from = 0;
    while (const auto match = pattern.Search(text, from)) {
      const std::string found = match->SubExpressionString(0);
      const std::int64_t start = match->SubExpressionStartB(0) + 1;
      const std::int64_t end = start + Len(found);  // just after the closing quote
      if (InStr(found, "//ssl." + quote) == Len(found) - 6 || InStr(found, "//www." + quote) == Len(found) - 6) {
        from = static_cast<std::size_t>(end - 1);
        continue;
      }
      text = Left(text, end - 2) + "/" + quote + Mid(text, end);
      from = static_cast<std::size_t>(end);
    }
  }
  return text;
}

std::string ReplaceAmpInURLs(std::string text) {
  while (InStrB(text, "://") != 0) {
    const std::int64_t p = InStrB(text, "://");
    for (const std::string quote : {"\"", "'"}) {
      const std::int64_t q = InStrB(p, text, quote);
      if (q == 0) continue;
      const std::string value = Mid(text, p, q - p);
      if (Len(value) < 150 && InStrB(value, "\r") == 0 && InStrB(value, "\n") == 0 && InStrB(value, ">") == 0 &&
          InStr(value, "Google") == 0) {
        text = Left(text, p - 1) + CleanValue(value) + Mid(text, q);
        break;
      }
    }
    text = Left(text, p - 1) + VT + Mid(text, p + 1);
  }
  return ReplaceAllB(text, VT + "//", "://");
}

std::string EncodeEmailAddresses(std::string text, const std::string& entityList) {
  const Platform::RegEx pattern = Caseless("[A-Z0-9._%-]+@[A-Z0-9.-]+\\.[A-Z]{2,4}");
  const std::vector<std::string> items = Platform::Split(entityList, ",");
  std::size_t from = 0;
  while (const auto match = pattern.Search(text, from)) {
    const std::string address = match->SubExpressionString(0);
    const std::int64_t start = match->SubExpressionStartB(0) + 1;
    std::string encoded = address;
    for (std::size_t i = 1; i <= items.size(); ++i)
      encoded = ReplaceAllB(encoded, Platform::Chr(static_cast<int>(63 + i)), items[i - 1]);
    if (Len(address) >= 48) {
      from = static_cast<std::size_t>(start - 1 + Len(address));
      continue;
    }
    // Just after the match as the text now reads: what stood before it grew
    // by the occurrences replaced there.
    const std::int64_t before = Len(ReplaceAllB(Left(text, start - 1), address, encoded));
    text = ReplaceAllB(text, address, encoded);
    from = static_cast<std::size_t>(before + Len(encoded));
  }
  return text;
}

}  // namespace LiteralAddressPasses
