/*
 * Holds the text conversions of the version protocol. decodeString undoes a record's plus, quote
 * and character-reference encoding, and convertVersion turns a server version code into its
 * display form. VersionCode builds the running version's code from its version text. Reference
 * decoding scans once from left to right and appends each replacement to a new string, so a
 * replacement is never scanned again.
 */
#include "update/HTVCPText.h"

#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

#include <algorithm>
#include <cstdint>

namespace HTVCPText {

namespace {

// "#" followed by decimal digits alone, 1 to 127; anything else is "?".
std::string NumberedCharacter(std::string_view digits) {
  if (digits.empty()) return "?";
  int code = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return "?";
    // The cap also keeps a long run of digits from overflowing int; "#0" and "#200" both end as
    // "?".
    code = std::min(code * 10 + (c - '0'), 1000);  // anything over 127 is as good as 1000
  }
  return code >= 1 && code <= 127 ? std::string(1, static_cast<char>(code)) : "?";
}

std::string Reference(std::string_view name) {
  static constexpr std::pair<std::string_view, std::string_view> kNamed[] = {
      {"gt", ">"}, {"lt", "<"}, {"br", "\r"}, {"amp", "&"}, {"semi", ";"}, {"plus", "+"}, {"quot", "\""},
  };
  for (const auto& [named, replacement] : kNamed)
    if (Platform::StrComp(name, named) == 0) return std::string(replacement);
  if (name.starts_with('#')) return NumberedCharacter(name.substr(1));
  return "?";
}

std::string DecodeReferences(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  std::size_t from = 0;
  for (;;) {
    const std::size_t amp = text.find('&', from);
    const std::size_t semi = amp == std::string_view::npos ? amp : text.find(';', amp + 1);
    // An "&" with no later ";" ends decoding, and the rest, that "&" included, is copied as
    // written, so "x&y" stays "x&y".
    if (semi == std::string_view::npos) break;
    decoded.append(text.substr(from, amp - from));
    decoded += Reference(text.substr(amp + 1, semi - amp - 1));
    from = semi + 1;
  }
  decoded.append(text.substr(from));
  return decoded;
}

// The number in `length` characters from the 0-based `start`, missing ones
// read as none.
std::int64_t NumberAt(std::string_view code, std::size_t start, std::size_t length) {
  if (start >= code.size()) return 0;
  return static_cast<std::int64_t>(Platform::Val(code.substr(start, length)));
}

}  // namespace

std::string decodeString(std::string_view text, bool full) {
  std::string plain;
  plain.reserve(text.size());
  for (char c : text) {
    if (c == '"') continue;
    // Example: "\"a+b\"" becomes "a b"; this runs before references, so "&plus;" survives as a
    // literal "+".
    plain += c == '+' ? ' ' : c;
  }
  return full ? DecodeReferences(plain) : plain;
}

std::string convertVersion(std::string_view code) {
  const std::int64_t major = NumberAt(code, 0, 3);
  const std::int64_t minor = NumberAt(code, 3, 2);
  const std::int64_t bugFix = NumberAt(code, 6, 2);
  const char stageDigit = code.size() > 8 ? code[8] : '9';
  const char* stage = stageDigit == '6' ? "d" : stageDigit == '7' ? "a" : stageDigit == '8' ? "b" : "";
  // The build is taken from the last two characters wherever they fall, so a code of two
  // characters or fewer reads it from its start.
  const std::int64_t build = NumberAt(code, code.size() > 2 ? code.size() - 2 : 0, 2);

  std::string form = Platform::Str(major) + "." + Platform::Str(minor);
  // Example: "01008.019000" reads major 10, minor 8, bug fix 1 and stage '9', giving "10.8.1";
  // "01008.008012" gives "10.8.0b12".
  if (*stage != '\0') return form + "." + Platform::Str(bugFix) + stage + Platform::Str(build);
  if (bugFix != 0) form += "." + Platform::Str(bugFix);
  return form;
}

std::string VersionCode(std::string_view versionNumber) {
  auto at = [versionNumber](std::size_t position) {
    return position < versionNumber.size() ? std::string(1, versionNumber[position]) : std::string();
  };
  // Example: "10.8.1" gives "01008.019000" and "10.8" gives "01008.009000", which convertVersion
  // turns back into "10.8.1" and "10.8".
  const std::string bugFix = at(5).empty() ? "0" : at(5);
  return "0" + at(0) + at(1) + "0" + at(3) + ".0" + bugFix + "9000";
}

}  // namespace HTVCPText
