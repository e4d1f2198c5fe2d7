#include "page/PageNameTests.h"

#include "core/GlobalThings.h"
#include "platform/text/CaseFolding.h"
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

// Whether folding leaves `text` as it stands, as it leaves the small
// letters the passes ask about, which then need no folded copy.
bool FoldsToItself(std::string_view text) {
  unsigned char previous = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (Platform::FoldCase(previous, byte) != byte) return false;
    previous = byte;
  }
  return true;
}

}  // namespace

bool PageNameHolds(std::string_view part) {
  if (part.empty()) return false;
  if (FoldsToItself(part)) return FoldedPageName().find(part) != std::string::npos;
  return FoldedPageName().find(Platform::Lowercase(part)) != std::string::npos;
}

bool PageNameIsCode() { return PageNameHolds(".js") || PageNameHolds(".vbs") || PageNameHolds(".css"); }

}  // namespace OptimizeModule
