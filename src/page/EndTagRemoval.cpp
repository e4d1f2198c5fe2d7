#include "page/EndTagRemoval.h"

#include "optimizers/ByteSearch.h"
#include "page/BlockSeparation.h"
#include "page/HtmlBytes.h"
#include "page/StatusLine.h"
#include "page/TagReading.h"
#include "platform/text/Strings.h"
#include "platform/text/TextFinder.h"
#include "settings/PrefsSettings.h"

#include <algorithm>
#include <array>

namespace OptimizeModule {
namespace {

using SqueezerPasses::NextOf;

// In the order they go: a removal can join the pieces of a later one.
constexpr std::array<std::string_view, 12> kEmptyElementEndTags{"</AREA>",  "</BASE>",    "</BASEFONT>", "</COL>",
                                                                "</FRAME>", "</HR>",      "</IMG>",      "</INPUT>",
                                                                "</LINK>",  "</ISINDEX>", "</META>",     "</PARAM>"};
constexpr std::array<std::string_view, 6> kOptionalEndTags{"</DD>",    "</DT>",    "</TBODY>",
                                                           "</TFOOT>", "</THEAD>", "</COLGROUP>"};

constexpr std::size_t kLongestTag = 11;  // "</BASEFONT>" and "</COLGROUP>"

// Letter case ignored, as the tags' letters are all ASCII.
bool SameTag(std::string_view written, std::string_view tag) {
  if (written.size() != tag.size()) return false;
  for (std::size_t i = 0; i < tag.size(); ++i)
    if (written[i] != tag[i] && (!IsAsciiLetter(tag[i]) || (written[i] | 0x20) != (tag[i] | 0x20))) return false;
  return true;
}

// The listed end tag written at `at`, or nothing.
std::string_view ListedTagAt(std::string_view text, std::size_t at, bool removeOptional) {
  const std::string_view head = text.substr(at, kLongestTag);
  const std::size_t close = head.find('>');
  if (close == std::string_view::npos) return {};
  const std::string_view written = head.substr(0, close + 1);
  for (std::string_view tag : kEmptyElementEndTags)
    if (SameTag(written, tag)) return tag;
  if (removeOptional)
    for (std::string_view tag : kOptionalEndTags)
      if (SameTag(written, tag)) return tag;
  return {};
}

// A "<" right after the beginning of a listed end tag ("</AR</AREA>"):
// removing the inner tag would join a new one, which only the removals one
// tag at a time, in order, give exactly.
bool NestsListedTags(std::string_view text, bool removeOptional) {
  // Tags stand a few bytes apart: the search for the next one is inline.
  for (std::size_t open = NextOf(text, 0, '<'); open < text.size(); open = NextOf(text, open + 1, '<')) {
    std::size_t next = open + 1;
    if (next < text.size() && text[next] == '/') ++next;
    while (next < text.size() && IsAsciiLetter(text[next])) ++next;
    if (next >= text.size() || text[next] != '<') continue;
    const std::string_view begun = text.substr(open, next - open);
    const auto begins = [&](std::string_view tag) {
      return tag.size() > begun.size() && Platform::SameText(tag.substr(0, begun.size()), begun);
    };
    if (std::any_of(kEmptyElementEndTags.begin(), kEmptyElementEndTags.end(), begins)) return true;
    if (removeOptional && std::any_of(kOptionalEndTags.begin(), kOptionalEndTags.end(), begins)) return true;
  }
  return false;
}

// The first listed end tag written at `from` or later, or npos.
std::size_t NextListedTag(std::string_view text, std::size_t from, bool removeOptional) {
  static const Platform::TextFinder endTags("</", Platform::CaseMode::Exact);
  for (std::size_t open = endTags.FindIn(text, from); open != Platform::TextFinder::npos;
       open = endTags.FindIn(text, open + 1))
    if (!ListedTagAt(text, open, removeOptional).empty()) return open;
  return Platform::TextFinder::npos;
}

std::string StripEachTagInTurn(std::string text, bool removeOptional) {
  for (std::string_view tag : kEmptyElementEndTags) text = Platform::ReplaceAll(std::move(text), tag, "");
  if (removeOptional)
    for (std::string_view tag : kOptionalEndTags) text = Platform::ReplaceAll(std::move(text), tag, "");
  return text;
}

}  // namespace

std::string StripEndTags(std::string_view text, bool removeOptional) {
  if (NestsListedTags(text, removeOptional)) return StripEachTagInTurn(std::string(text), removeOptional);
  // No removal joins a new end tag, so every listed tag of the text goes.
  std::string result;
  result.reserve(text.size());
  std::size_t done = 0;
  for (std::size_t open = NextListedTag(text, 0, removeOptional); open != Platform::TextFinder::npos;
       open = NextListedTag(text, done, removeOptional)) {
    result.append(text.substr(done, open - done));
    done = open + ListedTagAt(text, open, removeOptional).size();
  }
  result.append(text.substr(done));
  return result;
}

std::string RunEndTagRemoval(std::string text, const PageCall& call) {
  if (!isSeparated || call.isXHTML) return text;
  const bool removeOptional = PrefsSettings::IsOn("RemoveOptionalEndTags");
  if (removeOptional) ShowStepStatus(call, "Removing optional end tags");
  // Only a listed end tag goes, and the joins its removal makes.
  if (NextListedTag(text, 0, removeOptional) == Platform::TextFinder::npos) return text;
  // An end tag written in a value, a title say, is text.
  return ChangeOutsideAttributeValues(
      text, [](std::string_view value) { return value.find("</") != std::string_view::npos; },
      [&](std::string_view stretch) { return StripEndTags(stretch, removeOptional); });
}

}  // namespace OptimizeModule
