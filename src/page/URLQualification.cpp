#include "page/URLQualification.h"

#include "page/CodeFileData.h"
#include "page/ElementStretches.h"
#include "page/PageNameTests.h"
#include "page/StatusLine.h"
#include "page/TagReading.h"
#include "platform/text/RegEx.h"
#include "platform/text/Strings.h"
#include "settings/PrefsSettings.h"

namespace OptimizeModule {
namespace {

Platform::RegEx BareHostURL(char quote) {
  Platform::RegEx pattern;
  const std::string escapedQuote = std::string("\\") + quote;
  pattern.SearchPattern = escapedQuote + "[A-Z]+\\:\\/\\/[A-Z0-9.\\-]+" + escapedQuote;
  pattern.Options.CaseSensitive = false;
  return pattern;
}

bool HostIsOnlyAPrefix(const std::string& match, char quote) {
  const std::string end = Platform::Right(match, 7);
  return Platform::SameText(end, "//ssl." + std::string(1, quote)) ||
         Platform::SameText(end, "//www." + std::string(1, quote));
}

// One quote kind. Each search starts just after the text the previous match
// became, so a closing quote directly followed by another value is no
// opening quote for it. Text after a match is never changed, so the search
// runs on the text as read.
std::string QualifyRound(const std::string& text, char quote) {
  static const Platform::RegEx doubleQuoted = BareHostURL('"');
  static const Platform::RegEx singleQuoted = BareHostURL('\'');
  const Platform::RegEx& pattern = quote == '"' ? doubleQuoted : singleQuoted;
  std::string out;
  std::size_t read = 0;
  while (const std::optional<Platform::RegExMatch> match = pattern.Search(text, read)) {
    const std::string& found = match->SubExpressionString(0);
    const std::size_t end = static_cast<std::size_t>(match->SubExpressionStartB(0)) + found.size();
    if (HostIsOnlyAPrefix(found, quote)) {
      out.append(text, read, end - read);
    } else {
      out.append(text, read, end - 1 - read);
      out += '/';
      out += quote;
    }
    read = end;
  }
  if (read == 0) return text;
  out.append(text, read);
  return out;
}

}  // namespace

std::string QualifyURLs(const std::string& text) { return QualifyRound(QualifyRound(text, '"'), '\''); }

std::string RunURLQualification(std::string text, const PageCall& call) {
  static const PrefsSettings::Switch qualifyURLS("QualifyURLS");
  if (!qualifyURLS.IsOn() || Platform::InStr(text, "google") != 0) return text;
  ShowStepStatus(call, "Qualifying URLs");
  // A URL in preformatted text is shown as written, and one in a script or
  // style sheet, a script file or a PHP file's code is a literal of that
  // code. A value that holds a quote, a tag written in a title say, is data
  // as written: only a value that is a bare-host URL as a whole gets its
  // slash.
  if (PageNameIsCode()) return text;
  const auto holdsQuote = [](std::string_view value) { return value.find_first_of("\"'") != std::string_view::npos; };
  return ChangeOutsideCodeData(text, [&](const std::string& markup) {
    return ChangeOutsideElements(markup, kTextAndCodeElements, [&](std::string_view stretch, char /*next*/) {
      return ChangeOutsideAttributeValues(stretch, holdsQuote,
                                          [](std::string_view outside) { return QualifyURLs(std::string(outside)); });
    });
  });
}

}  // namespace OptimizeModule
