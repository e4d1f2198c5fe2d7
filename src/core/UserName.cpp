#include "core/UserName.h"

#include "platform/system/UserName.h"
#include "platform/text/Strings.h"

#include <algorithm>

namespace AppUserName {
namespace {

// Characters of a UTF-8 text: every byte but the continuation bytes
// (10xxxxxx) begins one.
std::size_t CharacterCount(const std::string& text) {
  return static_cast<std::size_t>(std::count_if(
      text.begin(), text.end(), [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }));
}

}  // namespace

std::string GetUserName(bool shortName) {
  return FromSystem(shortName ? Platform::UserShortName() : Platform::UserFullName());
}

std::string FromSystem(const std::string& systemName) {
  // Trimmed before the test for emptiness, so a name of blanks alone also
  // reads "unknown" and the name is never empty.
  std::string name = Platform::Trim(systemName);
  if (name.empty()) return "unknown";
  if (CharacterCount(name) == 1) name += ".";
  return name;
}

}  // namespace AppUserName
