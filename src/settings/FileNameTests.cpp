#include "settings/FileNameTests.h"

#include "platform/text/Fields.h"
#include "platform/text/Numbers.h"
#include "platform/text/RegEx.h"
#include "platform/text/Strings.h"
#include "platform/ui/ControlLookup.h"
#include "settings/PrefsSettings.h"

namespace GlobalThings {
namespace {

// Every byte below 128 is written as "\x" and its hexadecimal code, so no
// character of the word can act as an operator, whatever callers pass; the
// bytes of longer characters stand for themselves, since the pattern is
// matched byte by byte.
std::string LiteralPattern(const std::string& word) {
  std::string pattern;
  for (const char character : word) {
    const auto byte = static_cast<unsigned char>(character);
    if (byte < 0x80) {
      pattern += "\\x" + Platform::Hex(byte);
    } else {
      pattern += character;
    }
  }
  return pattern;
}

std::string NameTail(const std::string& name) {
  const std::int64_t fieldCount = Platform::CountFields(name, ".");
  return Platform::NthField(name, ".", fieldCount - 1) + "." + Platform::NthField(name, ".", fieldCount);
}

}  // namespace

bool ThisFileOK(const Platform::FolderItemPtr& file) {
  if (!file) return false;
  const std::string tail = NameTail(file->Name());
  try {
    return PrefsSettings::AnyRow(
        "FileExtensions", [&tail](const std::string& extension) { return Platform::InStr(tail, extension) > 0; });
  } catch (const Platform::NilObjectException&) {
    return false;
  }
}

std::int64_t FindWholeWord(const std::string& source, const std::string& word) {
  if (word.empty()) return 0;
  Platform::RegEx wholeWord;
  wholeWord.SearchPattern = "(?<!\\w)" + LiteralPattern(word) + "(?!\\w)";
  wholeWord.Options.CaseSensitive = PrefsSettings::IsOn("CaseSensitive");
  const std::optional<Platform::RegExMatch> match = wholeWord.Search(source);
  return match ? match->SubExpressionStartB(0) + 1 : 0;
}

std::string Prefs() { return "Preferences"; }

}  // namespace GlobalThings
