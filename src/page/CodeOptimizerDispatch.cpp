#include "page/CodeOptimizerDispatch.h"

#include "core/GlobalThings.h"
#include "optimizers/PrepareHandling.h"
#include "optimizers/Squeezers.h"
#include "page/BlockSeparation.h"
#include "page/DataScripts.h"
#include "page/PageNameTests.h"
#include "page/StatusLine.h"
#include "platform/text/TextFinder.h"
#include "settings/PrefsSettings.h"

#include <array>
#include <string_view>

namespace OptimizeModule {
namespace {

using Squeezer = std::string (*)(std::string_view, std::string_view);

struct StoreSqueezer {
  std::string* store;
  Squeezer squeeze;
  bool handedOver = true;
};

// The squeezer whose kind the name's extensions give, the last extension
// of the order ".js", ".vbs", ".php", ".asp", ".las", ".css" winning; none
// for a name without any of them.
Squeezer SqueezerForName() {
  struct ExtensionSqueezer {
    NamePart extension;
    Squeezer squeeze;
  };
  constexpr std::array<ExtensionSqueezer, 6> kByName = {{
      {NamePart::JS, OptimizeScript},
      {NamePart::VBS, OptimizeScript},
      {NamePart::PHP, OptimizePHP},
      {NamePart::ASP, OptimizePHP},
      {NamePart::LAS, OptimizePHP},
      {NamePart::CSS, OptimizeCSS},
  }};
  Squeezer chosen = nullptr;
  for (const ExtensionSqueezer& entry : kByName) {
    if (PageNameHolds(entry.extension)) chosen = entry.squeeze;
  }
  return chosen;
}

bool OptimizesCode() {
  static const PrefsSettings::Switch optimizeJS("OptimizeJS");
  return optimizeJS.IsOn();
}

// Only the winning kind is worked out: the squeezers have no effect but
// their result, so the dropped results would change nothing.
std::string SqueezeByName(std::string text) {
  if (const Squeezer squeeze = SqueezerForName()) text = squeeze(text, GlobalThings::PageName);
  return text;
}

}  // namespace

std::string OptimizeCodeBlocks(std::string text, const PageCall& call) {
  if (!OptimizesCode()) return text;
  ShowStepStatus(call, "Optimizing script code");
  using namespace PrepareHandling;
  const std::string& name = GlobalThings::PageName;
  // The style store goes over whole, all its blocks, once any of them
  // declares style-sheet code.
  static const Platform::TextFinder styleType("text/css", Platform::CaseMode::IgnoreCase);
  const bool styleDeclared = styleType.FoundIn(styStr);
  const std::array<StoreSqueezer, 7> stores = {{
      {&serStr, OptimizePHP},
      {&scrStr, OptimizeScriptBlocks},
      {&appStr, OptimizePHP},
      {&styStr, OptimizeCSSBlocks, styleDeclared},
      {&phpStr, OptimizePHPBlocks},
      {&aspStr, OptimizeASPBlocks},
      {&CFscrStr, OptimizeCFScriptBlocks},
  }};
  for (const StoreSqueezer& entry : stores) {
    if (!entry.handedOver || entry.store->empty()) continue;
    const auto squeeze = [&entry, &name](const std::string& code) { return entry.squeeze(code, name); };
    // The text of a data script is no code to squeeze.
    *entry.store =
        entry.store == &scrStr ? ChangeScriptStoreCode(std::move(*entry.store), squeeze) : squeeze(*entry.store);
  }
  if (isSeparated || text.empty()) return text;
  return SqueezeByName(std::move(text));
}

std::string SqueezeCodeFile(std::string text, const PageCall& call) {
  if (text.empty() || !OptimizesCode()) return text;
  ShowStepStatus(call, "Optimizing script code");
  return SqueezeByName(std::move(text));
}

}  // namespace OptimizeModule
