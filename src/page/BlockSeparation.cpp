#include "page/BlockSeparation.h"

#include "core/GlobalThings.h"
#include "optimizers/PrepareHandling.h"
#include "optimizers/ServerPageStrings.h"
#include "page/ColdFusionComments.h"
#include "page/ElementStretches.h"
#include "page/PageNameTests.h"
#include "page/PhpFileBlocks.h"
#include "page/ShownAsWrittenText.h"
#include "page/StatusLine.h"
#include "page/WhiteSpaceRounds.h"
#include "platform/text/AnyTextFinder.h"
#include "platform/text/Strings.h"
#include "settings/PrefsSettings.h"

#include <array>
#include <optional>

namespace OptimizeModule {

bool isSeparated = false;

namespace {

constexpr std::array<std::string_view, 6> kCodeExtensions = {".js", ".vbs", ".css", ".php", ".asp", ".las"};
constexpr std::array<std::string_view, 3> kEndTagsBeforeReturns = {"</TABLE>\r", "</DIV>\r", "</SPAN>\r"};
constexpr std::size_t kHtmlMarkerReach = 3000;

}  // namespace

bool IsSeparablePage(std::string_view name, std::string_view text) {
  using Platform::CaseMode;
  static const Platform::AnyTextFinder codeExtensions(kCodeExtensions, CaseMode::IgnoreCase);
  static const Platform::TextFinder php(".php", CaseMode::IgnoreCase), htmlMarker("<HTML", CaseMode::IgnoreCase);
  static const Platform::AnyTextFinder endTagsBeforeReturns(kEndTagsBeforeReturns, CaseMode::IgnoreCase);
  if (!codeExtensions.FoundIn(name)) return true;
  // A script or a style sheet stays code even when a string of it holds a
  // page: joined as markup, a "//" line would swallow the code after it.
  if (EndsInCodeExtension(name)) return false;
  // A PHP file's markup is a page; its blocks wait apart meanwhile.
  if (php.FoundIn(name)) return true;
  if (htmlMarker.FoundIn(text.substr(0, kHtmlMarkerReach))) return true;
  return endTagsBeforeReturns.FoundIn(text);
}

std::string SeparatePage(std::string text, PageCall& call) {
  isSeparated = false;
  if (!IsSeparablePage(GlobalThings::PageName, text)) return text;
  // Separation shows "Analyzing the code" itself.
  text = PrepareHandling::Separation(std::move(text), call.subPath, GlobalThings::PageName);
  isSeparated = true;
  if (GlobalThings::isCorrupt) call.damagedPageText = CompactDamagedPage(call.fileText, call);
  return text;
}

std::string CompactDamagedPage(std::string_view text, const PageCall& call) {
  static const PrefsSettings::Switch removeSpace("RemoveSpace");
  if (!removeSpace.IsOn()) return std::string(text);
  ShowStepStatus(call, "Removing waste white space", StepLength::Long);
  const auto compact = [](std::string_view page) {
    const auto squeeze = [](std::string_view part, char partNext) {
      const std::string squeezed = Platform::ReplaceAllB(HalveTabAndReturnRuns(part), "\t\r", "\r");
      return SqueezeBlanksBeforeTags(squeezed, partNext);
    };
    // A script's literals are its data, also on a damaged page.
    return ChangeOutsideScriptLiterals(page, squeeze);
  };
  // So are the strings of its ASP or JSP code, and a tag written in one is
  // no element of the page.
  const auto compactOutsideStrings = [&compact](std::string_view page) {
    const std::vector<SqueezerPasses::LiteralDelimiters> strings =
        SqueezerPasses::FindServerPageStrings(page, GlobalThings::PageName);
    if (strings.empty()) return compact(page);
    const SqueezerPasses::ProtectedCode hidden = SqueezerPasses::ProtectLiterals(page, strings);
    return SqueezerPasses::RestoreLiterals(compact(hidden.code), hidden.literals);
  };
  // The text of the elements shown as written keeps its bytes, as the
  // passes keep it.
  const auto compactOutsideShownText = [&compactOutsideStrings](std::string_view page) {
    return ChangeOutsideShownText(std::string(page), compactOutsideStrings);
  };
  if (HidesPageBlocks()) {
    // A PHP file's blocks are code, and a template page's tags, which the
    // compaction leaves as read.
    std::vector<HiddenBlock> blocks;
    std::optional<std::string> restored =
        RestorePhpBlocks(compactOutsideShownText(HidePageBlocks(text, blocks)), blocks);
    return restored ? std::move(*restored) : std::string(text);
  }
  if (!EndsInColdFusionExtension(GlobalThings::PageName)) return compactOutsideShownText(text);
  // The server's comments keep their bytes, as the passes keep them.
  std::vector<std::string> comments;
  return RestoreColdFusionComments(compactOutsideShownText(HideColdFusionComments(text, comments)), comments);
}

void SqueezeObjectStore() {
  std::string& store = PrepareHandling::objStr;
  store = Platform::ReplaceAllB(Platform::ReplaceAllB(std::move(store), "= ", "="), " =", "=");
}

}  // namespace OptimizeModule
