// Case folding of file names; see NameFolding.h for what it covers.
#include "platform/files/NameFolding.h"

#include <cstdint>

namespace Platform {
namespace {

char32_t LowercaseLatin(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 0x20;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  // Latin Extended-A pairs capital and small letters as neighbours; which
  // of the two is the capital shifts at U+0139 and again at U+014A and
  // U+0179. U+0130, U+0131 (dotted and dotless i), U+0138 and U+0149 have
  // no simple partner and are left alone.
  if ((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c | 1;
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c + 1 : c;
  if (c == 0x178) return 0xFF;
  return c;
}

// Decodes the two-byte UTF-8 sequence at name[i], the only length that can
// hold a foldable non-ASCII letter; returns 0 when there is none.
char32_t TwoByteCodePoint(std::string_view name, std::size_t i) {
  if (i + 1 >= name.size()) return 0;
  const auto lead = static_cast<std::uint8_t>(name[i]);
  const auto trail = static_cast<std::uint8_t>(name[i + 1]);
  if ((lead & 0xE0) != 0xC0 || (trail & 0xC0) != 0x80 || lead < 0xC2) return 0;
  return static_cast<char32_t>(((lead & 0x1F) << 6) | (trail & 0x3F));
}

void AppendTwoByteUtf8(std::string& out, char32_t c) {
  out += static_cast<char>(0xC0 | (c >> 6));
  out += static_cast<char>(0x80 | (c & 0x3F));
}

}  // namespace

std::string FoldedName(std::string_view name) {
  std::string folded;
  folded.reserve(name.size());
  for (std::size_t i = 0; i < name.size();) {
    const auto byte = static_cast<std::uint8_t>(name[i]);
    if (byte < 0x80) {
      folded += static_cast<char>(LowercaseLatin(byte));
      ++i;
    } else if (const char32_t c = TwoByteCodePoint(name, i); c != 0) {
      AppendTwoByteUtf8(folded, LowercaseLatin(c));
      i += 2;
    } else {
      folded += name[i];
      ++i;
    }
  }
  return folded;
}

// Folding keeps a name's length. The names the walks compare at every
// file are mostly plain ASCII, folded a byte at a time without a copy of
// either name; the rest from the first other byte on is folded whole.
bool NamesMatchIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto x = static_cast<std::uint8_t>(a[i]);
    const auto y = static_cast<std::uint8_t>(b[i]);
    if (x >= 0x80 || y >= 0x80) return FoldedName(a.substr(i)) == FoldedName(b.substr(i));
    if (x != y && LowercaseLatin(x) != LowercaseLatin(y)) return false;
  }
  return true;
}

}  // namespace Platform
