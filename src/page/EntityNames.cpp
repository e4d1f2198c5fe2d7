#include "page/EntityNames.h"

#include "page/ElementStretches.h"
#include "page/PageNameTests.h"
#include "page/TagReading.h"
#include "platform/text/Strings.h"
#include "platform/text/TextFinder.h"

#include <utility>

namespace OptimizeModule {
namespace {

std::string ReplaceNames(std::string text, bool editorPage) {
  // On the editor's pages the Y-acute names become references to the same
  // letters; the names are case-sensitive, so "&YACUTE;" is text and stays.
  if (editorPage) {
    text = Platform::ReplaceAllB(std::move(text), "&Yacute;", "&#221;");
    text = Platform::ReplaceAllB(std::move(text), "&yacute;", "&#253;");
  }
  // Numeric references count in Unicode: 8211 and 8212 are the dashes.
  text = Platform::ReplaceAll(std::move(text), "&endash;", "&#8211;");
  return Platform::ReplaceAll(std::move(text), "&emdash;", "&#8212;");
}

// A stretch of markup with its comments as written.
std::string ReplaceOutsideComments(std::string_view stretch, bool editorPage) {
  static const Platform::TextFinder commentOpening("<!--", Platform::CaseMode::Exact);
  std::string result;
  std::size_t done = 0;
  for (std::size_t open = commentOpening.FindIn(stretch); open != Platform::TextFinder::npos;
       open = commentOpening.FindIn(stretch, done)) {
    result += ReplaceNames(std::string(stretch.substr(done, open - done)), editorPage);
    done = SkipNonTag(stretch, open);
    result.append(stretch, open, done - open);
  }
  return result += ReplaceNames(std::string(stretch.substr(done)), editorPage);
}

}  // namespace

std::string ReplaceEntityNames(std::string text, std::string_view name) {
  static const Platform::TextFinder editorTag("<X-CLARIS", Platform::CaseMode::IgnoreCase),
      dashNameEnd("dash;", Platform::CaseMode::IgnoreCase), yacuteName("acute;", Platform::CaseMode::Exact);
  const bool editorPage = editorTag.FoundIn(text) && yacuteName.FoundIn(text);
  // Both dash names end in "dash;", which no replacement holds.
  if ((!editorPage && !dashNameEnd.FoundIn(text)) || EndsInCodeExtension(name)) return text;
  return ChangeOutsideElements(text, kWithoutReferences, [editorPage](std::string_view stretch, char /*next*/) {
    return ReplaceOutsideComments(stretch, editorPage);
  });
}

}  // namespace OptimizeModule
