#pragma once

// Text encodings, converted through iconv.
//
// The system's texts carry no encoding; a page's declared character set is
// kept as a TextEncoding value beside its text, which never changes a byte.
// Converting is explicit, and a byte that cannot be read in the source
// encoding or a character that the target cannot hold becomes a
// replacement ("?", or U+FFFD in UTF-8): conversion never fails.

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

class TextEncoding {
 public:
  static TextEncoding UTF8();
  static TextEncoding MacRoman();
  static TextEncoding ISOLatin1();
  static TextEncoding WindowsLatin1();

  // The encoding with that internet (IANA) name, letter case ignored, or
  // nothing for a name that iconv does not know, an empty name, or a name
  // with characters no character-set name holds.
  static std::optional<TextEncoding> FromInternetName(std::string_view name);

  const std::string& InternetName() const { return internetName_; }

  // Same encoding, whatever name it was looked up by.
  bool operator==(const TextEncoding& other) const { return iconvName_ == other.iconvName_; }

 private:
  friend std::string ConvertEncoding(std::string_view, const TextEncoding&, const TextEncoding&);
  TextEncoding(std::string internetName, std::string iconvName);

  std::string internetName_;
  std::string iconvName_;
};

std::string ConvertEncoding(std::string_view text, const TextEncoding& from, const TextEncoding& to);

}  // namespace Platform
