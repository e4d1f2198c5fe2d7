#include "page/PageNameTests.h"

#include "core/GlobalThings.h"
#include "platform/text/Strings.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <span>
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

constexpr std::array<std::string_view, 3> kCodeExtensions = {".js", ".vbs", ".css"};
constexpr std::array<std::string_view, 3> kColdFusionExtensions = {".cfm", ".cfml", ".cfc"};

bool EndsInOneOf(std::string_view name, std::span<const std::string_view> extensions) {
  return std::any_of(extensions.begin(), extensions.end(),
                     [name](std::string_view extension) { return EndsInExtension(name, extension); });
}

// The page's name and which NameParts it holds, worked out again only when
// the name changes: the passes ask about one page's name some thirty
// times. A part is looked for in the name folded as a search ignoring case
// folds it, so it is found where InStr finds it in the name.
struct NameFacts {
  std::string name;
  std::bitset<kNamePartTexts.size()> holds;

  bool Holds(NamePart part) const { return holds[static_cast<std::size_t>(part)]; }
};

const NameFacts& CurrentNameFacts() {
  static NameFacts facts;
  if (facts.name != GlobalThings::PageName) {
    facts.name = GlobalThings::PageName;
    facts.holds.reset();
    const std::string lowered = Platform::Lowercase(facts.name);
    const std::string_view folded = lowered;
    for (std::size_t dot = folded.find('.'); dot != std::string_view::npos; dot = folded.find('.', dot + 1)) {
      for (std::size_t part = 0; part < kNamePartTexts.size(); ++part)
        if (folded.substr(dot).starts_with(kNamePartTexts[part])) facts.holds[part] = true;
    }
  }
  return facts;
}

}  // namespace

bool PageNameHolds(NamePart part) { return CurrentNameFacts().Holds(part); }

bool PageNameIsCode() {
  const NameFacts& facts = CurrentNameFacts();
  return facts.Holds(NamePart::JS) || facts.Holds(NamePart::VBS) || facts.Holds(NamePart::CSS);
}

bool EndsInExtension(std::string_view name, std::string_view extension) {
  return name.size() >= extension.size() && Platform::SameText(name.substr(name.size() - extension.size()), extension);
}

bool EndsInCodeExtension(std::string_view name) {
  constexpr std::string_view kTemplate = ".tpl";
  if (EndsInExtension(name, kTemplate)) name.remove_suffix(kTemplate.size());
  return EndsInOneOf(name, kCodeExtensions);
}

bool EndsInColdFusionExtension(std::string_view name) { return EndsInOneOf(name, kColdFusionExtensions); }

}  // namespace OptimizeModule
