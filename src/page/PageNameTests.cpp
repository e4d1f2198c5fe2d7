#include "page/PageNameTests.h"

#include "core/GlobalThings.h"
#include "platform/text/Strings.h"

namespace OptimizeModule {
namespace {

// The page's name folded as a search ignoring case folds it, made again
// only when the name changes: the passes ask about one page's name some
// thirty times. A folded part is found in it where InStr finds the part.
const std::string& FoldedPageName() {
  static std::string name, folded;
  if (name != GlobalThings::PageName) {
    name = GlobalThings::PageName;
    folded = Platform::Lowercase(name);
  }
  return folded;
}

}  // namespace

bool PageNameHolds(std::string_view part) {
  return !part.empty() && FoldedPageName().find(Platform::Lowercase(part)) != std::string::npos;
}

bool PageNameIsCode() { return PageNameHolds(".js") || PageNameHolds(".vbs") || PageNameHolds(".css"); }

}  // namespace OptimizeModule
