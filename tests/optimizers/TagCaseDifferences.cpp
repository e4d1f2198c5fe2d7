#include "TagCaseDifferences.h"

#include <algorithm>

#include "platform/text/Strings.h"
#include "platform/text/TextFinder.h"

namespace BlockProtectionTesting {
namespace {

// `text` with every protected tag name written in the tag case.
std::string WithTagCase(std::string text, bool upperTagCase) {
  for (const std::string_view tag : {"server", "script", "applet", "style", "pre", "textarea", "noop", "cfscript"}) {
    const std::string name = upperTagCase ? Platform::Uppercase(tag) : std::string(tag);
    for (const std::string_view start : {"<", "</"}) {
      const std::string find = std::string(start) + std::string(tag);
      const Platform::TextFinder finder(find, Platform::CaseMode::IgnoreCase);
      for (std::size_t at = finder.FindIn(text); at != Platform::TextFinder::npos; at = finder.FindIn(text, at + 1))
        text.replace(at + start.size(), name.size(), name);
    }
  }
  return text;
}

}  // namespace

std::string UnexpectedDifference(std::string_view originalText, std::string_view restored, bool upperTagCase) {
  const std::string original(originalText);
  const std::string inTagCase = WithTagCase(original, upperTagCase);
  const std::size_t common = std::min(original.size(), restored.size());
  for (std::size_t at = 0; at < common; ++at) {
    if (restored[at] == original[at] || restored[at] == inTagCase[at]) continue;
    return "byte " + std::to_string(at) + ": expected \"" + original.substr(at, 40) + "\", got \"" +
           std::string(restored.substr(at, 40)) + "\"";
  }
  if (original.size() != restored.size())
    return "length " + std::to_string(restored.size()) + " instead of " + std::to_string(original.size()) +
           "; the end: \"" + std::string(restored.substr(common > 40 ? common - 40 : 0)) + "\"";
  return {};
}

}  // namespace BlockProtectionTesting
