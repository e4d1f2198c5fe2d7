#include "page/StyleAttributeSpacing.h"

#include "page/BlockSeparation.h"
#include "page/StatusLine.h"
#include "page/TagReading.h"
#include "platform/text/Strings.h"
#include "platform/text/TextFinder.h"
#include "settings/PrefsSettings.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace OptimizeModule {
namespace {

constexpr std::size_t kLongTag = 300;

// Only the style value changes: a title or alt text in the same tag is
// shown to the reader as written.
std::string CompactStyleValue(const std::string& tag, std::size_t valueStart) {
  std::size_t valueEnd = tag.find('"', valueStart);
  if (valueEnd == std::string::npos) valueEnd = tag.size() - 1;  // the value runs to the tag's ">"
  std::string value = tag.substr(valueStart, valueEnd - valueStart);
  value = Platform::ReplaceAllB(std::move(value), ": ", ":");
  value = Platform::ReplaceAllB(std::move(value), "; ", ";");
  return tag.substr(0, valueStart) + value + tag.substr(valueEnd);
}

// An element kind's opening literal, and its finder built once.
struct StyleOpener {
  std::string_view literal;
  Platform::TextFinder finder;
};

constexpr std::string_view kDivOpener = "<div style=";
constexpr std::string_view kSpanOpener = "<span style=";

const std::array<StyleOpener, 2>& StyleOpeners() {
  using Platform::CaseMode;
  static const std::array<StyleOpener, 2> openers{{
      {kDivOpener, Platform::TextFinder(kDivOpener, CaseMode::IgnoreCase)},
      {kSpanOpener, Platform::TextFinder(kSpanOpener, CaseMode::IgnoreCase)},
  }};
  return openers;
}

// One element kind. The specified loop marks, for every round, the first
// occurrence of the tag literal (say "<div style=") that is still unmarked,
// which is an earlier one written with other quoting when there is one; its
// next round then treats the same opening tag again. So an opening tag is
// compacted once, plus once for every such occurrence since the previous
// opening tag, and every occurrence up to the last opening tag comes back
// in the pass's own spelling.
std::string CompactKind(std::string text, const StyleOpener& opener) {
  const std::string_view literal = opener.literal;
  std::size_t p = opener.finder.FindIn(text);
  // A page without the literal keeps its bytes where they are.
  if (p == std::string::npos) return text;
  std::string out;
  out.reserve(text.size());
  std::vector<std::size_t> waiting;  // places in `out` of occurrences that are no opener
  std::size_t read = 0;
  for (; p != std::string::npos; p = opener.finder.FindIn(text, read)) {
    out.append(text, read, p - read);
    read = p + literal.size();
    if (read >= text.size() || text[read] != '"') {
      waiting.push_back(out.size());
      out.append(text, p, literal.size());
      continue;
    }
    const std::size_t rounds = 1 + waiting.size();
    for (std::size_t at : waiting) out.replace(at, literal.size(), literal);
    waiting.clear();
    out.append(literal);
    // A tag of kLongTag bytes or more stays as it stands, as one that no
    // ">" ends does: its end is looked for no further, so that a page of
    // openers without a ">" is not read to its end at every one.
    const std::size_t closeInReach = std::string_view(text).substr(p, kLongTag - 1).find('>');
    if (closeInReach == std::string_view::npos) continue;
    const std::size_t close = p + closeInReach;
    std::string tag = text.substr(p, close + 1 - p);
    for (std::size_t round = 0; round < rounds && tag.size() < kLongTag; ++round)
      tag = CompactStyleValue(tag, literal.size() + 1);
    // The compacted tag, never longer, goes back in place ending at its
    // ">", so that the walk goes on through it.
    const std::size_t tagStart = close + 1 - tag.size();
    text.replace(tagStart, tag.size(), tag);
    read = tagStart + literal.size();
  }
  out.append(text, read);
  return out;
}

}  // namespace

std::string CompactStyleAttributes(std::string text) {
  for (const StyleOpener& opener : StyleOpeners()) text = CompactKind(std::move(text), opener);
  return text;
}

std::string RunStyleAttributeSpacing(std::string text, const PageCall& call) {
  if (!isSeparated || !PrefsSettings::IsOn("RemoveSpace")) return text;
  ShowStepStatus(call, "Removing waste white space", StepLength::Long);
  // A tag written inside a value, a title say, is text.
  const auto holdsOpener = [](std::string_view value) {
    return std::any_of(StyleOpeners().begin(), StyleOpeners().end(),
                       [&](const StyleOpener& opener) { return opener.finder.FindIn(value) != std::string::npos; });
  };
  // Only the openers' tags change: a page without one is left as it is.
  if (!holdsOpener(text)) return text;
  return ChangeOutsideAttributeValuesOfOwnText(std::move(text), holdsOpener, CompactStyleAttributes);
}

}  // namespace OptimizeModule
