/*
 * Maps internet character-set names to iconv names and converts bytes between two encodings
 * through iconv. FromInternetName checks the name's characters, looks in a table of known aliases,
 * and otherwise keeps a name only if iconv can open a converter from it to UTF-8. ConvertEncoding
 * opens one converter and calls iconv in a loop: it grows the output on E2BIG, and on a bad or
 * unfinished sequence it skips input and writes the target encoding's replacement, so only an
 * unopenable converter or an unexpected errno throws.
 */
#include "platform/text/TextEncoding.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <memory>
#include <stdexcept>

#include "platform/text/Strings.h"

namespace Platform {
namespace {

// One alias: the name looked up (letter case ignored) and the name passed to iconv_open.
struct KnownEncoding {
  std::string_view internetName;
  std::string_view iconvName;
};

// Names whose iconv name differs from the internet name, or that several
// internet names share.
constexpr std::array<KnownEncoding, 8> kKnown{{
    {"UTF-8", "UTF-8"},
    {"macintosh", "MACINTOSH"},
    {"x-mac-roman", "MACINTOSH"},
    {"mac", "MACINTOSH"},
    {"ISO-8859-1", "ISO-8859-1"},
    {"latin1", "ISO-8859-1"},
    {"windows-1252", "CP1252"},
    {"cp1252", "CP1252"},
}};

// Letters, digits and the punctuation of IANA names; nothing that iconv
// would read as an option ("//TRANSLIT") or a path.
bool IsCharsetName(std::string_view name) {
  // The emptiness test is needed because all_of holds for an empty range; the length cap is 40
  // bytes.
  return !name.empty() && name.size() <= 40 && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == ':' || c == '+';
  });
}

// The iconv_t sits in a heap box so that unique_ptr can own it; the box is closed before it is
// freed.
struct IconvCloser {
  void operator()(iconv_t* descriptor) const {
    iconv_close(*descriptor);
    delete descriptor;
  }
};
using Iconv = std::unique_ptr<iconv_t, IconvCloser>;

Iconv OpenIconv(const std::string& to, const std::string& from) {
  const iconv_t descriptor = iconv_open(to.c_str(), from.c_str());
  // iconv_open signals failure with (iconv_t)-1, returned here as a null Iconv.
  if (descriptor == reinterpret_cast<iconv_t>(-1)) return nullptr;
  return Iconv(new iconv_t(descriptor));
}

// How many bytes to pass over at a sequence that cannot be converted: a
// whole UTF-8 sequence when it is well formed, so one character gives one
// replacement, else one byte.
std::size_t UndecodableLength(const char* at, std::size_t left, bool sourceIsUtf8) {
  if (!sourceIsUtf8) return 1;
  const auto lead = static_cast<unsigned char>(*at);
  // A lead of 0xE3 gives 3, and 0x80 to 0xC1 give 1. With E3 followed by two bytes of the form
  // 10xxxxxx, 3 bytes are skipped; with a non-continuation byte, or fewer than 3 bytes left, only
  // 1.
  const std::size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 1;
  if (length > left) return 1;
  for (std::size_t i = 1; i < length; ++i)
    if ((static_cast<unsigned char>(at[i]) & 0xC0) != 0x80) return 1;
  return length;
}

// "?" as the target encoding writes it, U+FFFD in UTF-8.
std::string Replacement(const std::string& iconvName) {
  if (iconvName == "UTF-8") return "\xEF\xBF\xBD";
  // Converting "?" from ASCII gives its form in any target, including multi-byte ones; without a
  // converter the plain byte "?" is used.
  const Iconv converter = OpenIconv(iconvName, "ASCII");
  char question[] = "?";
  char buffer[16];
  char *in = question, *out = buffer;
  std::size_t inLeft = 1, outLeft = sizeof buffer;
  if (!converter || iconv(*converter, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) return "?";
  return std::string(buffer, sizeof buffer - outLeft);
}

}  // namespace

TextEncoding::TextEncoding(std::string internetName, std::string iconvName)
    : internetName_(std::move(internetName)), iconvName_(std::move(iconvName)) {}

TextEncoding TextEncoding::UTF8() { return TextEncoding("UTF-8", "UTF-8"); }
TextEncoding TextEncoding::MacRoman() { return TextEncoding("macintosh", "MACINTOSH"); }
TextEncoding TextEncoding::ISOLatin1() { return TextEncoding("ISO-8859-1", "ISO-8859-1"); }
TextEncoding TextEncoding::WindowsLatin1() { return TextEncoding("windows-1252", "CP1252"); }

std::optional<TextEncoding> TextEncoding::FromInternetName(std::string_view name) {
  if (!IsCharsetName(name)) return std::nullopt;
  for (const KnownEncoding& known : kKnown)
    if (SameText(name, known.internetName))
      return TextEncoding(std::string(known.internetName), std::string(known.iconvName));
  const std::string iconvName = Uppercase(name);
  // The converter is dropped at once; opening it only tests that iconv knows the name.
  if (!OpenIconv("UTF-8", iconvName)) return std::nullopt;
  return TextEncoding(std::string(name), iconvName);
}

std::string ConvertEncoding(std::string_view text, const TextEncoding& from, const TextEncoding& to) {
  // Equal iconv names give a plain copy, so bytes invalid in that encoding pass through
  // unreplaced.
  if (from == to) return std::string(text);
  const Iconv converter = OpenIconv(to.iconvName_, from.iconvName_);
  if (!converter) throw std::runtime_error("iconv cannot convert from " + from.iconvName_ + " to " + to.iconvName_);
  const bool sourceIsUtf8 = from == TextEncoding::UTF8();
  const std::string replacement = Replacement(to.iconvName_);

  // The starting size is 1.5 times the input plus 16; E2BIG doubles it.
  std::string out(text.size() + text.size() / 2 + 16, '\0');
  std::size_t written = 0;
  char* in = const_cast<char*>(text.data());  // iconv's signature; it does not write there
  std::size_t inLeft = text.size();
  bool flushed = false;
  while (!flushed) {
    char* outAt = out.data() + written;
    std::size_t outLeft = out.size() - written;
    // A null input flushes a stateful encoding's shift sequence at the end.
    const std::size_t result = inLeft > 0 ? iconv(*converter, &in, &inLeft, &outAt, &outLeft)
                                          : iconv(*converter, nullptr, nullptr, &outAt, &outLeft);
    // iconv moves outAt forward, so the count written is taken again from outLeft after every
    // call.
    written = out.size() - outLeft;
    if (result != static_cast<std::size_t>(-1)) {
      // A successful call ends the loop once no input is left; the null-input call runs only when
      // the loop is entered with none.
      flushed = inLeft == 0;
      continue;
    }
    if (errno == E2BIG) {
      out.resize(out.size() * 2);
    } else if (errno == EILSEQ || errno == EINVAL) {
      // EINVAL is an unfinished sequence at the end of the input: all of the rest becomes one
      // replacement.
      const std::size_t skip = errno == EINVAL ? inLeft : UndecodableLength(in, inLeft, sourceIsUtf8);
      in += skip;
      inLeft -= skip;
      // One doubling is enough: the replacement is at most 16 bytes, and after doubling the free
      // space is at least the old size, which is at least 16.
      if (out.size() - written < replacement.size()) out.resize(out.size() * 2);
      out.replace(written, replacement.size(), replacement);
      written += replacement.size();
    } else {
      throw std::runtime_error("iconv failed converting from " + from.iconvName_);
    }
  }
  out.resize(written);
  return out;
}

}  // namespace Platform
