#include "page/PageNameTests.h"

#include "core/GlobalThings.h"
#include "platform/text/CaseFolding.h"
#include "platform/text/Strings.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <string>

namespace OptimizeModule {
namespace {

// Each NamePart's text, in the enumeration's order; all small letters, so
// each is found in the folded name as it stands, and each begins with a
// dot, so each can only start where the name has one.
constexpr std::array<std::string_view, 11> kNamePartTexts = {".js",  ".vbs", ".css", ".php", ".asp",  ".las",
                                                             ".tpl", ".spm", ".cf",  ".xml", ".plist"};
static_assert(std::all_of(kNamePartTexts.begin(), kNamePartTexts.end(),
                          [](std::string_view text) { return text.starts_with('.'); }));

// The page's name folded as a search ignoring case folds it, and which
// NameParts it holds, made again only when the name changes: the passes
// ask about one page's name some thirty times. A folded part is found in
// the folded name where InStr finds the part in the name.
struct NameFacts {
  std::string name, folded;
  std::bitset<kNamePartTexts.size()> holds;

  bool Holds(NamePart part) const { return holds[static_cast<std::size_t>(part)]; }
};

const NameFacts& CurrentNameFacts() {
  static NameFacts facts;
  if (facts.name != GlobalThings::PageName) {
    facts.name = GlobalThings::PageName;
    facts.folded = Platform::Lowercase(facts.name);
    facts.holds.reset();
    const std::string_view folded = facts.folded;
    for (std::size_t dot = folded.find('.'); dot != std::string_view::npos; dot = folded.find('.', dot + 1)) {
      for (std::size_t part = 0; part < kNamePartTexts.size(); ++part)
        if (folded.substr(dot).starts_with(kNamePartTexts[part])) facts.holds[part] = true;
    }
  }
  return facts;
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
  const std::string& folded = CurrentNameFacts().folded;
  if (FoldsToItself(part)) return folded.find(part) != std::string::npos;
  return folded.find(Platform::Lowercase(part)) != std::string::npos;
}

bool PageNameHolds(NamePart part) { return CurrentNameFacts().Holds(part); }

bool PageNameIsCode() {
  const NameFacts& facts = CurrentNameFacts();
  return facts.Holds(NamePart::JS) || facts.Holds(NamePart::VBS) || facts.Holds(NamePart::CSS);
}

}  // namespace OptimizeModule
