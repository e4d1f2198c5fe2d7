#include "page/EndTagRemoval.h"

#include "optimizers/ByteSearch.h"
#include "page/BlockSeparation.h"
#include "page/HtmlBytes.h"
#include "page/StatusLine.h"
#include "page/TagReading.h"
#include "platform/text/Strings.h"
#include "settings/PrefsSettings.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>

namespace OptimizeModule {
namespace {

using SqueezerPasses::NextOf;

// In the order they go: a removal can join the pieces of a later one.
constexpr std::array<std::string_view, 12> kEmptyElementEndTags{"</AREA>",  "</BASE>",    "</BASEFONT>", "</COL>",
                                                                "</FRAME>", "</HR>",      "</IMG>",      "</INPUT>",
                                                                "</LINK>",  "</ISINDEX>", "</META>",     "</PARAM>"};
// An optional end tag goes only where a browser ends its element anyway:
// where what follows it, white space aside, is a start tag that closes the
// element implicitly or the end tag of an element around it. Anywhere else
// the content that follows would move into the element.
struct OptionalEndTag {
  std::string_view tag;
  std::array<std::string_view, 6> closers;  // tag openings, name included; unused places empty
};
constexpr std::array<OptionalEndTag, 6> kOptionalEndTags{{
    {"</DD>", {"<DD", "<DT", "</DL", "</DIV"}},
    {"</DT>", {"<DD", "<DT", "</DL", "</DIV"}},
    {"</TBODY>", {"<THEAD", "<TBODY", "<TFOOT", "</TABLE"}},
    {"</TFOOT>", {"<THEAD", "<TBODY", "<TFOOT", "</TABLE"}},
    {"</THEAD>", {"<THEAD", "<TBODY", "<TFOOT", "</TABLE"}},
    {"</COLGROUP>", {"<COLGROUP", "<THEAD", "<TBODY", "<TFOOT", "<TR", "</TABLE"}},
}};

constexpr std::size_t kLongestTag = 11;  // "</BASEFONT>"

// The first two letters of end tags' names, letter case ignored: for each
// first letter, the set of second letters, a bit each ('A' the lowest).
// Most end tags name another element, which these two letters tell at once.
using NameStarts = std::array<std::uint32_t, 26>;

template <std::size_t N, typename Tag>
constexpr NameStarts NameStartsOf(const std::array<Tag, N>& tags, std::string_view (*tagOf)(const Tag&)) {
  NameStarts starts{};
  for (const Tag& each : tags) starts.at(tagOf(each)[2] - 'A') |= std::uint32_t{1} << (tagOf(each)[3] - 'A');
  return starts;
}
constexpr NameStarts kEmptyElementNameStarts = NameStartsOf(
    kEmptyElementEndTags, +[](const std::string_view& tag) { return tag; });
constexpr NameStarts kOptionalNameStarts = NameStartsOf(
    kOptionalEndTags, +[](const OptionalEndTag& optional) { return optional.tag; });

// A letter's place in the alphabet, either case; 26 or more for any other byte.
unsigned LetterIndex(char c) { return static_cast<unsigned char>(c | 0x20) - unsigned{'a'}; }

// Whether the end tag that opens at `at` may name an element whose name
// begins as one of `starts`.
[[gnu::always_inline]] inline bool MayNameOneOf(std::string_view text, std::size_t at, const NameStarts& starts) {
  if (at + 3 >= text.size()) return false;
  const unsigned first = LetterIndex(text[at + 2]), second = LetterIndex(text[at + 3]);
  return first < 26 && second < 26 && (starts[first] >> second & 1) != 0;
}

// Letter case ignored, as the tags' letters are all ASCII.
bool SameTag(std::string_view written, std::string_view tag) {
  if (written.size() != tag.size()) return false;
  for (std::size_t i = 0; i < tag.size(); ++i)
    if (written[i] != tag[i] && (!IsAsciiLetter(tag[i]) || (written[i] | 0x20) != (tag[i] | 0x20))) return false;
  return true;
}

// The empty element's end tag written at `at`, or nothing.
std::string_view EmptyElementEndTagAt(std::string_view text, std::size_t at) {
  if (!MayNameOneOf(text, at, kEmptyElementNameStarts)) return {};
  const std::string_view head = text.substr(at, kLongestTag);
  const std::size_t close = head.find('>');
  if (close == std::string_view::npos) return {};
  const std::string_view written = head.substr(0, close + 1);
  for (std::string_view tag : kEmptyElementEndTags)
    if (SameTag(written, tag)) return tag;
  return {};
}

// A "<" right after the beginning of an empty element's end tag
// ("</AR</AREA>") that opens at `open`, a "<" that "/" or "<" follows:
// removing the inner tag would join a new one, which only the removals one
// tag at a time, in order, give exactly.
bool NestsInEndTagBeginning(std::string_view text, std::size_t open) {
  std::size_t next = open + 1;
  if (text[next] == '/') ++next;
  while (next < text.size() && IsAsciiLetter(text[next])) ++next;
  if (next >= text.size() || text[next] != '<') return false;
  const std::string_view begun = text.substr(open, next - open);
  const auto begins = [&](std::string_view tag) {
    return tag.size() > begun.size() && Platform::SameText(tag.substr(0, begun.size()), begun);
  };
  return std::any_of(kEmptyElementEndTags.begin(), kEmptyElementEndTags.end(), begins);
}

// Asked at every "<" of a page: most open a start tag, whose letters begin
// no end tag, which the byte after the "<" tells.
[[gnu::always_inline]] inline bool BeginsNestingEndTag(std::string_view text, std::size_t open) {
  const std::size_t next = open + 1;
  return next < text.size() && (text[next] == '/' || text[next] == '<') && NestsInEndTagBeginning(text, open);
}

std::string StripEachTagInTurn(std::string text) {
  for (std::string_view tag : kEmptyElementEndTags) text = Platform::ReplaceAll(std::move(text), tag, "");
  return text;
}

// `text` without every end tag that `tagAt` names where it opens, in one
// scan: for removals that join no new end tag. Nothing where `givesUpAt`
// holds for a "<" before the scan's end; it is asked about every "<" that
// no removed tag holds, which is every "<" but the removed tags' own.
template <typename TagAt, typename GivesUpAt>
std::optional<std::string> DropEndTags(std::string_view text, TagAt tagAt, GivesUpAt givesUpAt) {
  std::string result;
  result.reserve(text.size());
  std::size_t done = 0;
  // Tags stand a few bytes apart: the search for the next one is inline.
  for (std::size_t open = NextOf(text, 0, '<'); open < text.size(); open = NextOf(text, open + 1, '<')) {
    if (givesUpAt(text, open)) return std::nullopt;
    if (open + 1 == text.size() || text[open + 1] != '/') continue;
    const std::string_view tag = tagAt(text, open);
    if (tag.empty()) continue;
    result.append(text.substr(done, open - done));
    done = open + tag.size();
    open = done - 1;
  }
  result.append(text.substr(done));
  return result;
}

std::string StripEmptyElementEndTags(std::string_view text) {
  // The scan learns of a nesting on its way: a removed tag holds no "<"
  // but its first byte, which it asks about before removing it.
  std::optional<std::string> stripped = DropEndTags(text, EmptyElementEndTagAt, BeginsNestingEndTag);
  return stripped ? std::move(*stripped) : StripEachTagInTurn(std::string(text));
}

// Whether a tag that `closers` names opens at `at`: its name ends there.
bool ClosingTagAt(std::string_view text, std::size_t at, const std::array<std::string_view, 6>& closers) {
  return std::any_of(closers.begin(), closers.end(), [&](std::string_view closer) {
    if (closer.empty() || !Platform::SameText(text.substr(at, closer.size()), closer)) return false;
    const std::size_t after = at + closer.size();
    return after < text.size() && (IsHtmlWhiteSpace(text[after]) || text[after] == '>' || text[after] == '/');
  });
}

// The optional end tag written at `at` that a browser's end of its element
// makes redundant, or nothing.
std::string_view RedundantOptionalEndTagAt(std::string_view text, std::size_t at) {
  if (!MayNameOneOf(text, at, kOptionalNameStarts)) return {};
  for (const OptionalEndTag& optional : kOptionalEndTags) {
    if (!SameTag(text.substr(at, optional.tag.size()), optional.tag)) continue;
    std::size_t next = at + optional.tag.size();
    while (next < text.size() && IsHtmlWhiteSpace(text[next])) ++next;
    return ClosingTagAt(text, next, optional.closers) ? optional.tag : std::string_view();
  }
  return {};
}

}  // namespace

std::string StripEndTags(std::string_view text, bool removeOptional) {
  if (removeOptional) {
    // A text from which no empty element's end tag goes is the one the
    // optional end tags are read from: one scan does both.
    const auto emptyElementsChange = [](std::string_view scanned, std::size_t open) {
      return BeginsNestingEndTag(scanned, open) || !EmptyElementEndTagAt(scanned, open).empty();
    };
    std::optional<std::string> stripped = DropEndTags(text, RedundantOptionalEndTagAt, emptyElementsChange);
    if (stripped) return std::move(*stripped);
  }
  std::string stripped = StripEmptyElementEndTags(text);
  // Removing an optional end tag never joins a new tag: a tag of its own
  // follows it.
  if (!removeOptional) return stripped;
  return *DropEndTags(stripped, RedundantOptionalEndTagAt, [](std::string_view, std::size_t) { return false; });
}

std::string RunEndTagRemoval(std::string text, const PageCall& call) {
  static const PrefsSettings::Switch removeOptionalEndTags("RemoveOptionalEndTags");
  if (!isSeparated || call.isXHTML) return text;
  const bool removeOptional = removeOptionalEndTags.IsOn();
  if (removeOptional) ShowStepStatus(call, "Removing optional end tags");
  // An end tag written in a value, a title say, is text.
  return ChangeOutsideAttributeValues(
      text, [](std::string_view value) { return value.find("</") != std::string_view::npos; },
      [&](std::string_view stretch) { return StripEndTags(stretch, removeOptional); });
}

}  // namespace OptimizeModule
