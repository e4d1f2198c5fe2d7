#include "page/CodeComments.h"

#include "core/GlobalThings.h"
#include "optimizers/CommentRemover.h"
#include "optimizers/PrepareHandling.h"
#include "optimizers/ServerCodeStrings.h"
#include "page/BlockSeparation.h"
#include "page/CodeFileData.h"
#include "page/PageNameTests.h"
#include "page/StatusLine.h"
#include "settings/PrefsSettings.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace OptimizeModule {
namespace {

constexpr std::array<NamePart, 6> kCodeFileExtensions = {NamePart::JS,  NamePart::VBS, NamePart::PHP,
                                                         NamePart::LAS, NamePart::ASP, NamePart::CSS};

}  // namespace

std::string StripCodeComments(std::string text, const PageCall& call) {
  static const PrefsSettings::Switch removeCommentsJS("RemoveCommentsJS");
  if (!removeCommentsJS.IsOn()) return text;
  ShowStepStatus(call, "Removing script comments");
  using namespace PrepareHandling;
  const LiteralScan phpBlockStrings = [](std::string_view store) {
    return SqueezerPasses::ProtectServerCodeStrings(store, SqueezerPasses::ServerCodeStart::InCode);
  };
  const std::array<std::pair<std::string*, LiteralScan>, 6> stores = {{
      {&serStr, nullptr},
      {&scrStr, SqueezerPasses::ProtectScriptLiterals},
      {&phpStr, phpBlockStrings},
      {&styStr, SqueezerPasses::ProtectStyleSheetStrings},
      {&aspStr, nullptr},
      {&CFscrStr, SqueezerPasses::ProtectScriptLiterals},
  }};
  for (const auto& [store, literals] : stores) {
    if (!store->empty()) *store = RemoveScriptComments(std::move(*store), GlobalThings::PageName, literals);
  }
  // A separated page's text is markup: only a code file's whole text is
  // code, and its name is asked only then.
  if (isSeparated || text.empty()) return text;
  if (std::any_of(kCodeFileExtensions.begin(), kCodeFileExtensions.end(),
                  [](NamePart extension) { return PageNameHolds(extension); }))
    text = RemoveScriptComments(std::move(text), GlobalThings::PageName, CodeFileLiteralScan());
  return text;
}

}  // namespace OptimizeModule
