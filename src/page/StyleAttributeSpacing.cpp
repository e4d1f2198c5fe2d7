#include "page/StyleAttributeSpacing.h"

#include "page/BlockSeparation.h"
#include "page/StatusLine.h"
#include "page/TagReading.h"
#include "platform/text/Strings.h"
#include "platform/text/TextFinder.h"
#include "settings/PrefsSettings.h"

#include <algorithm>
#include <array>
#include <cstring>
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
//
// Nothing here makes the text longer, so the result is written over the
// text itself, behind the place the walk reads from: a page-sized text is
// held once. The search from that place reads the byte before it, already
// written over, only to fold a byte that follows a two-byte letter's lead;
// the literal begins with "<".
std::string CompactKind(std::string text, const StyleOpener& opener) {
  const std::string_view literal = opener.literal;
  std::size_t p = opener.finder.FindIn(text);
  // A page without the literal keeps its bytes where they are.
  if (p == std::string::npos) return text;
  std::size_t written = 0, read = 0;
  const auto write = [&text, &written](std::string_view bytes) {
    std::memmove(text.data() + written, bytes.data(), bytes.size());
    written += bytes.size();
  };
  std::vector<std::size_t> waiting;  // places in the result of occurrences that are no opener
  for (; p != std::string::npos; p = opener.finder.FindIn(text, read)) {
    write(std::string_view(text).substr(read, p - read));
    read = p + literal.size();
    if (read >= text.size() || text[read] != '"') {
      waiting.push_back(written);
      write(std::string_view(text).substr(p, literal.size()));
      continue;
    }
    const std::size_t rounds = 1 + waiting.size();
    for (std::size_t at : waiting) text.replace(at, literal.size(), literal);
    waiting.clear();
    // A tag of kLongTag bytes or more stays as it stands, as one that no
    // ">" ends does: its end is looked for no further, so that a page of
    // openers without a ">" is not read to its end at every one.
    const std::size_t closeInReach = std::string_view(text).substr(p, kLongTag - 1).find('>');
    if (closeInReach != std::string_view::npos) {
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
    // Written after the tag went back: the literal may reach into the
    // tag's own, which the walk has passed.
    write(literal);
  }
  write(std::string_view(text).substr(read));
  text.resize(written);
  return text;
}

}  // namespace

std::string CompactStyleAttributes(std::string text) {
  for (const StyleOpener& opener : StyleOpeners()) text = CompactKind(std::move(text), opener);
  return text;
}

std::string RunStyleAttributeSpacing(std::string text, const PageCall& call) {
  static const PrefsSettings::Switch removeSpace("RemoveSpace");
  if (!isSeparated || !removeSpace.IsOn()) return text;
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
