#include "page/VisibleBlanks.h"

#include "optimizers/PrepareHandling.h"
#include "page/HtmlBytes.h"
#include "platform/text/CharacterClasses.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace OptimizeModule {
namespace {

// Elements beside which white space never shows: those whose boxes start a
// line of their own, the line break and rule, table parts, list items,
// options, and the head's elements, scripts and styles, which a browser
// does not show. Images, form controls, select lists, buttons and inline
// frames sit in the line like words; so, for white space, do template and
// noscript elements, since the blanks on both their sides can show as one.
// Sorted, lower case.
constexpr std::array<std::string_view, 56> kLineBoxElements{
    "address",  "area",  "article", "aside",   "base",   "blockquote", "body",  "br",       "caption",    "col",
    "colgroup", "dd",    "details", "dialog",  "div",    "dl",         "dt",    "fieldset", "figcaption", "figure",
    "footer",   "form",  "h1",      "h2",      "h3",     "h4",         "h5",    "h6",       "head",       "header",
    "hgroup",   "hr",    "html",    "li",      "link",   "main",       "meta",  "nav",      "ol",         "option",
    "p",        "pre",   "script",  "section", "source", "style",      "table", "tbody",    "td",         "tfoot",
    "th",       "thead", "title",   "tr",      "track",  "ul"};
constexpr std::size_t kLongestName = 10;

// A name of up to ten ASCII letters and digits as a number, six bits a
// byte, letter case ignored: asked at every tag beside white space, the
// look-up compares numbers. Every letter and digit gives a code above 0,
// so two names never give one number, and no name gives 0.
constexpr unsigned NameCode(char c) {
  return c >= 'a' && c <= 'z'   ? c - 'a' + 1
         : c >= 'A' && c <= 'Z' ? c - 'A' + 1
         : c >= '0' && c <= '9' ? c - '0' + 27
                                : 0;
}

// What each byte is where the name of a tag is read: a letter's or
// digit's code, kNameEnd for the bytes that may end a name (HTML white
// space, "/" and ">"), kNoName for the others.
constexpr std::uint8_t kNameEnd = 64;
constexpr std::uint8_t kNoName = 65;
constexpr std::array<std::uint8_t, 256> kNameBytes = [] {
  std::array<std::uint8_t, 256> bytes{};
  for (unsigned byte = 0; byte < bytes.size(); ++byte) {
    const char c = static_cast<char>(byte);
    const unsigned code = NameCode(c);
    const bool endsName = c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '/' || c == '>';
    bytes[byte] = static_cast<std::uint8_t>(code != 0 ? code : endsName ? kNameEnd : kNoName);
  }
  return bytes;
}();

constexpr std::uint64_t NameKey(std::string_view name) {
  std::uint64_t key = 0;
  for (const char c : name) key = key << 6 | NameCode(c);
  return key;
}

// The keys of the line-box elements, each in a slot of its own, so that a
// look-up reads one slot; 0 marks a free slot. The multiplier was found
// by trial: with it no two of the names fall into one slot, which the
// table's making checks.
constexpr std::size_t kKeySlots = 128;

constexpr std::size_t SlotOf(std::uint64_t key) {
  constexpr std::uint64_t kSpread = 0x0E2D3A880CE3BBDBULL;
  return static_cast<std::size_t>((key * kSpread) >> 57);  // the top seven bits: 0 .. 127
}

constexpr std::array<std::uint64_t, kKeySlots> LineBoxKeySlots() {
  std::array<std::uint64_t, kKeySlots> slots{};
  for (const std::string_view name : kLineBoxElements) {
    const std::uint64_t key = NameKey(name);
    if (slots[SlotOf(key)] != 0) throw "two line-box elements share a slot";
    slots[SlotOf(key)] = key;
  }
  return slots;
}

constexpr std::array<std::uint64_t, kKeySlots> kLineBoxKeySlots = LineBoxKeySlots();

bool IsLineBoxKey(std::uint64_t key) { return key != 0 && kLineBoxKeySlots[SlotOf(key)] == key; }

// The name of the tag that opens at `open` ("<" or "</", a letter, letters
// and digits up to white space, "/" or ">"), or empty.
std::string_view TagNameAt(std::string_view text, std::size_t open) {
  std::size_t start = open + 1;
  if (start < text.size() && text[start] == '/') ++start;
  if (start >= text.size() || !Platform::IsASCIILetter(text[start])) return {};
  std::size_t end = start;
  while (end < text.size() && Platform::IsASCIILetterOrDigit(text[end])) ++end;
  if (end < text.size() && !IsHtmlWhiteSpace(text[end]) && text[end] != '/' && text[end] != '>') return {};
  return text.substr(start, end - start);
}

// Whether the tag name that begins at `start` (a letter) is a line-box
// element's: the name is read and turned into its key in one go, and a
// name longer than any of theirs is given up at its eleventh byte.
bool LineBoxNameAt(std::string_view text, std::size_t start) {
  const std::size_t last = std::min(text.size(), start + kLongestName + 1);
  std::uint64_t key = 0;
  for (std::size_t end = start; end < last; ++end) {
    const unsigned code = kNameBytes[static_cast<unsigned char>(text[end])];
    if (code >= kNameEnd) return code == kNameEnd && IsLineBoxKey(key);
    key = key << 6 | code;
  }
  return last == text.size() && last - start <= kLongestName && IsLineBoxKey(key);
}

// The "<" that opens the tag whose ">" stands at `close`: the last "<"
// before it, unless a ">" stands in between (npos then, or where there is
// none). Only the bytes back to the first of them are read, sixteen at a
// time where the processor can, so asking at every ">" of a text reads
// each byte once.
std::size_t TagOpeningBefore(std::string_view text, std::size_t close) {
  std::size_t end = close;  // the bytes before `end` are still to read
#if defined(__SSE2__)
  for (; end >= 16; end -= 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + end - 16));
    const auto opens = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('<'))));
    const auto closes = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('>'))));
    if ((opens | closes) == 0) continue;
    const int last = std::bit_width(opens | closes) - 1;
    return (opens >> last & 1) != 0 ? end - 16 + static_cast<std::size_t>(last) : std::string_view::npos;
  }
#endif
  while (end > 0) {
    --end;
    if (text[end] == '<') return end;
    if (text[end] == '>') return std::string_view::npos;
  }
  return std::string_view::npos;
}

}  // namespace

bool StartsLineBox(std::string_view text, std::size_t open) {
  if (open + 1 >= text.size() || text[open] != '<') return false;
  // A placeholder's tag goes on with "^", a tag's name with a letter.
  if (text[open + 1] == '^') {
    const std::string_view name = PrepareHandling::PlaceholderTagAt(text, open);
    return !name.empty() && name.size() <= kLongestName && IsLineBoxKey(NameKey(name));
  }
  const std::size_t start = text[open + 1] == '/' ? open + 2 : open + 1;
  return start < text.size() && Platform::IsASCIILetter(text[start]) && LineBoxNameAt(text, start);
}

bool VisibleBlankTest::ShowsBlank(std::size_t start, std::size_t end) const {
  return !NothingShowsBefore(start) && !NothingShowsAt(end);
}

bool VisibleBlankTest::NothingShowsBefore(std::size_t start) const {
  if (start == 0) return true;
  if (text_[start - 1] != '>') return false;
  const std::size_t open = TagOpeningBefore(text_, start - 1);
  return open != std::string_view::npos && StartsLineBox(text_, open);
}

bool VisibleBlankTest::NothingShowsAt(std::size_t end) const {
  if (end >= text_.size()) return true;
  if (text_[end] != '<') return false;
  if (StartsLineBox(text_, end)) return true;
  // Right behind an inline end tag, white space shows in its place, and a
  // line box that starts there ends the line.
  if (end + 1 >= text_.size() || text_[end + 1] != '/') return false;
  const std::size_t name = TagNameAt(text_, end).size();
  const std::size_t after = end + 2 + name + 1;
  if (name == 0 || after > text_.size() || text_[after - 1] != '>') return false;
  return after == text_.size() || IsHtmlWhiteSpace(text_[after]) || StartsLineBox(text_, after);
}

std::string JoinTagsAcrossBlankLines(std::string text) {
  // Both joins hold CR, blank, "<", and CR is rarer than ">": each place
  // where the three stand is looked at for the ">" or "> " before it. Most
  // lines of a page begin so, and a search for the byte costs less at so
  // many places than a search for all three.
  // The joins only shorten the text, which is rewritten where it stands.
  // The white space of a join ends right before a "<", and the blank test
  // of a later join reads nothing before that "<", which the rewriting has
  // not reached when the test is asked.
  const VisibleBlankTest blanks(text);
  char* const bytes = text.data();
  std::size_t written = 0, done = 0;
  for (std::size_t found = text.find('\r'); found != std::string::npos; found = text.find('\r', found + 1)) {
    if (found + 2 >= text.size() || text[found + 1] != ' ' || text[found + 2] != '<') continue;
    const bool afterTag = found >= 1 && text[found - 1] == '>';
    if (!afterTag && !(found >= 2 && text[found - 1] == ' ' && text[found - 2] == '>')) continue;
    const std::size_t kept = afterTag ? found : found - 1;  // the white space starts here
    const bool shows = blanks.ShowsBlank(kept, found + 2);
    if (written != done) std::memmove(bytes + written, bytes + done, kept - done);
    written += kept - done;
    if (shows) bytes[written++] = ' ';
    done = found + 2;
  }
  if (done == 0) return text;
  std::memmove(bytes + written, bytes + done, text.size() - done);
  text.resize(written + text.size() - done);
  return text;
}

}  // namespace OptimizeModule
