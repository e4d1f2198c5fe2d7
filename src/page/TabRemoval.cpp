#include "page/TabRemoval.h"

#include "core/GlobalThings.h"
#include "optimizers/PrepareHandling.h"
#include "optimizers/Squeezers.h"
#include "optimizers/TokenJoins.h"
#include "page/BlockSeparation.h"
#include "page/HtmlBytes.h"
#include "page/StatusLine.h"
#include "page/TagReading.h"
#include "page/WhiteSpaceRounds.h"
#include "settings/PrefsSettings.h"

#include <array>

namespace OptimizeModule {
namespace {

// The stores whose TABs go with the page's, in the order they are treated.
std::array<std::string*, 4> TabStores() {
  return {&PrepareHandling::appStr, &PrepareHandling::styStr, &PrepareHandling::serStr, &PrepareHandling::objStr};
}

}  // namespace

std::string DeletePageTabs(std::string_view text) {
  return SqueezerPasses::DeleteTabs(
      text, [](char before, char after) { return !IsHtmlWhiteSpace(before) && !IsHtmlWhiteSpace(after); });
}

std::string SqueezeTabRuns(std::string_view text) {
  constexpr int kRounds = 10;
  return HalveRuns(text, '\t', kRounds);
}

namespace {

// A page's TABs in its attribute values are data.
std::string OutsideValues(std::string_view text, std::string (*change)(std::string_view)) {
  return ChangeOutsideAttributeValues(
      text, [](std::string_view value) { return value.find('\t') != std::string_view::npos; }, change);
}

// A text without a TAB is left as it is.
bool HoldsTab(std::string_view text) { return text.find('\t') != std::string_view::npos; }

// A store changed by `change`; the style store's strings are data
// ("font-family: "My<TAB>Font"" names another font), as they are to the
// style-sheet squeezer.
std::string ChangeStore(const std::string* store, std::string (*change)(std::string_view)) {
  if (store != &PrepareHandling::styStr) return change(*store);
  const SqueezerPasses::ProtectedCode hidden = ProtectStyleStoreStrings(*store, GlobalThings::PageName);
  if (hidden.literals.empty()) return change(*store);
  return SqueezerPasses::RestoreLiterals(change(hidden.code), hidden.literals);
}

}  // namespace

std::string RunTabRemoval(std::string text, const PageCall& call) {
  static const PrefsSettings::Switch removeSpace("RemoveSpace");
  static const PrefsSettings::Switch allTabs("AllTabs");
  if (!removeSpace.IsOn()) return text;
  if (allTabs.IsOn()) {
    ShowStepStatus(call, "Removing all tabs", StepLength::Long);
    if (HoldsTab(text)) text = isSeparated ? OutsideValues(text, DeletePageTabs) : SqueezerPasses::DeleteTabs(text);
    for (std::string* store : TabStores())
      if (HoldsTab(*store)) *store = ChangeStore(store, SqueezerPasses::DeleteTabs);
    return text;
  }
  ShowStepStatus(call, "Removing waste tabs");
  if (HoldsTab(text)) text = isSeparated ? OutsideValues(text, SqueezeTabRuns) : SqueezeTabRuns(text);
  for (std::string* store : TabStores())
    if (HoldsTab(*store)) *store = ChangeStore(store, SqueezeTabRuns);
  return text;
}

}  // namespace OptimizeModule
