#include "page/AmpersandsInURLs.h"

#include "page/CodeFileData.h"
#include "page/ElementStretches.h"
#include "page/PageNameTests.h"
#include "page/TagReading.h"
#include "platform/text/CharacterClasses.h"
#include "platform/text/Strings.h"
#include "platform/text/TextFinder.h"
#include "settings/PrefsSettings.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace OptimizeModule {
namespace {

constexpr std::size_t kLongestValue = 149;
constexpr std::string_view kAmpEntity = "&amp;";

// Where the value of the "://" at `at` ends (its closing quote), when it
// may be cleaned. A longer value fails, so the quote is looked for only
// that far.
std::optional<std::size_t> CleanableValueEnd(std::string_view text, std::size_t at, char quote) {
  const std::string_view window = text.substr(at, kLongestValue + 1);
  const std::size_t close = window.find(quote);
  if (close == std::string_view::npos) return std::nullopt;
  const std::string_view value = window.substr(0, close);
  if (value.find_first_of("\r\n>") != std::string_view::npos || Platform::InStr(value, "google") != 0)
    return std::nullopt;
  return at + close;
}

std::string CleanAmpersands(std::string_view value) {
  static const Platform::TextFinder entity(kAmpEntity, Platform::CaseMode::IgnoreCase);
  std::string out;
  std::size_t read = 0;
  for (std::size_t p; (p = entity.FindIn(value, read)) != std::string_view::npos;) {
    out.append(value, read, p - read);
    read = p + kAmpEntity.size();
    std::size_t after = read;
    while (after < value.size() && Platform::IsASCIILetterOrDigit(value[after])) ++after;
    const bool startsAQueryName = after > read && after < value.size() && value[after] == '=';
    if (startsAQueryName)
      out += '&';
    else
      out.append(value, p, kAmpEntity.size());
  }
  out.append(value, read);
  return out;
}

}  // namespace

// Every "://" is handled once, in text order: the loop as specified marks
// each handled one and searches from the start again, which finds the next
// one. A cleaned value is never longer; it goes back in place ending at its
// quote, so that a "://" inside it is judged again, on the cleaned text.
std::string ReplaceAmpInURLs(std::string text) {
  static const Platform::TextFinder scheme("://", Platform::CaseMode::Exact);
  std::string out;
  std::size_t read = 0;  // the text from here on is the text as changed so far
  for (std::size_t p = scheme.FindIn(text); p != std::string::npos; p = scheme.FindIn(text, read + 1)) {
    out.append(text, read, p - read);
    read = p;
    std::optional<std::size_t> end = CleanableValueEnd(text, p, '"');
    if (!end) end = CleanableValueEnd(text, p, '\'');
    if (!end) continue;
    const std::string cleaned = CleanAmpersands(std::string_view(text).substr(p, *end - p));
    read = *end - cleaned.size();
    std::copy(cleaned.begin(), cleaned.end(), text.begin() + static_cast<std::ptrdiff_t>(read));
  }
  if (read == 0 && out.empty()) return text;
  out.append(text, read);
  return out;
}

std::string RunAmpersandReplacement(std::string text) {
  static const PrefsSettings::Switch replaceAmp("ReplaceAmp");
  if (!replaceAmp.IsOn() || PageNameIsCode()) return text;
  // In text "&amp;copy=2" shows as written; made "&copy=2" it would show
  // as "©=2". Only in an attribute value is "&" before "name=" no
  // reference, so only attribute values are cleaned, each up to its own
  // closing quote.
  // Inside script and style, and in a PHP file's code, what looks like a
  // value is code; inside pre it is text shown as written, and in a title,
  // a text area or raw text (xmp) a browser reads no tag.
  return ChangeOutsideCodeData(text, [](const std::string& markup) {
    return ChangeOutsideElements(markup, kWithoutTags, [](std::string_view stretch, char /*next*/) {
      return ChangeAttributeValues(stretch, [](std::string_view value, char quote) {
        std::string cleaned = ReplaceAmpInURLs(std::string(value) + quote);
        cleaned.pop_back();
        return cleaned;
      });
    });
  });
}

}  // namespace OptimizeModule
