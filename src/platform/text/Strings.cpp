/*
 * Implements the framework's string functions over bytes, with 1-based positions and 0 meaning not
 * found. Searches go through a TextFinder built per call, unless CannotHold shows no match can
 * fit. The plain names match ignoring case and the B names match byte for byte. ReplaceAll copies
 * into a result grown through AppendToResult, while its rvalue forms rewrite the moved-in string
 * in place when no replacement is longer than what it replaces. Case-insensitive comparison and
 * case changes use CaseFolding functions that read the previous byte as well as the current one.
 */
#include "platform/text/Strings.h"

#include <algorithm>
#include <cstring>

#include "platform/text/CaseFolding.h"
#include "platform/text/GrowingResult.h"
#include "platform/text/TextFinder.h"

namespace Platform {
namespace {

// Whether no occurrence of `find` can begin at `from` or later: folding never
// changes a length, so a search text longer than what is left is never
// found. Short texts are searched so often that the finder is not built then.
bool CannotHold(std::string_view text, std::size_t from, std::string_view find) {
  // An empty search text counts as never found, so InStr of "" gives 0 and the replace functions
  // return the text unchanged.
  return find.empty() || from > text.size() || find.size() > text.size() - from;
}

std::int64_t PositionOf(std::size_t hit) { return hit == TextFinder::npos ? 0 : static_cast<std::int64_t>(hit) + 1; }

std::int64_t Find(std::int64_t start, std::string_view text, std::string_view find, CaseMode mode) {
  // A start below 1 is taken as 1. InStr(3, "abcabc", "a") searches from offset 2 and returns 4.
  const auto from = static_cast<std::size_t>(std::max<std::int64_t>(start, 1) - 1);
  if (CannotHold(text, from, find)) return 0;
  return PositionOf(TextFinder(find, mode).FindIn(text, from));
}

std::string ReplaceFirst(std::string_view text, std::string_view find, std::string_view replacement, CaseMode mode) {
  if (CannotHold(text, 0, find)) return std::string(text);
  const std::size_t hit = TextFinder(find, mode).FindIn(text);
  if (hit == TextFinder::npos) return std::string(text);
  std::string result;
  // This is the exact size of the result, since a hit covers find.size() bytes in either case
  // mode.
  result.reserve(text.size() - find.size() + replacement.size());
  result.append(text.substr(0, hit)).append(replacement).append(text.substr(hit + find.size()));
  return result;
}

// `text` with the occurrence at `hit` and every one behind it replaced, in
// a result built beside it.
std::string ReplaceEveryFrom(std::size_t hit, std::string_view text, const TextFinder& finder,
                             std::string_view replacement) {
  std::string result;
  std::size_t done = 0;
  // Each append passes the text's size, so once the result outgrows its first capacity it is made
  // at the text's size and grows by GrowingResult's rule beyond that.
  for (; hit != TextFinder::npos; hit = finder.FindIn(text, done)) {
    AppendToResult(result, text.substr(done, hit - done), text.size());
    AppendToResult(result, replacement, text.size());
    // The next search starts after this hit, so hits never overlap: in "aaa", "aa" is replaced
    // once and the last "a" is kept.
    done = hit + finder.Length();
  }
  AppendToResult(result, text.substr(done), text.size());
  return result;
}

std::string ReplaceEvery(std::string_view text, std::string_view find, std::string_view replacement, CaseMode mode) {
  if (CannotHold(text, 0, find)) return std::string(text);
  const TextFinder finder(find, mode);
  const std::size_t hit = finder.FindIn(text);
  if (hit == TextFinder::npos) return std::string(text);
  return ReplaceEveryFrom(hit, text, finder, replacement);
}

// Matches are searched only behind the last one, which the writing never
// reaches when a replacement is no longer than what it replaces. A finder
// that reads the byte before where it starts keeps the copying road.
std::string ReplaceEvery(std::string&& text, const TextFinder& finder, std::string_view replacement) {
  std::size_t hit = finder.FindIn(text);
  if (hit == TextFinder::npos) return std::move(text);
  // With "X" replaced by "YY" in "XX", writing "YY" at 0 would overwrite the second X before it is
  // found, so such a replacement takes the copying road.
  if (finder.ReadsBeforeStart() || replacement.size() > finder.Length())
    return ReplaceEveryFrom(hit, text, finder, replacement);
  char* const bytes = text.data();
  // `written` never passes `done`, because each hit adds at most as many bytes as it removes.
  std::size_t written = hit, done = hit;
  const auto keep = [&](std::size_t from, std::size_t count) {
    // memmove rather than memcpy, because the kept span and its new place may overlap.
    std::memmove(bytes + written, bytes + from, count);
    written += count;
  };
  for (; hit != TextFinder::npos; hit = finder.FindIn(text, done)) {
    keep(done, hit - done);
    std::memcpy(bytes + written, replacement.data(), replacement.size());
    written += replacement.size();
    done = hit + finder.Length();
  }
  // For "aXXb" with "XX" replaced by "Y": the hit is at 1, Y is written at 1, done becomes 3, then
  // "b" moves to 2 and the string shrinks to "aYb".
  keep(done, text.size() - done);
  text.resize(written);
  return std::move(text);
}

std::string ReplaceEvery(std::string&& text, std::string_view find, std::string_view replacement, CaseMode mode) {
  // This check runs before a TextFinder is built, so a search text longer than the text costs no
  // finder.
  if (CannotHold(text, 0, find)) return std::move(text);
  return ReplaceEvery(std::move(text), TextFinder(find, mode), replacement);
}

// Trimming strips only space, TAB, LF and CR; other control bytes stay.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string_view TrimmedLeft(std::string_view text) {
  const auto first = std::find_if_not(text.begin(), text.end(), IsBlank);
  return text.substr(static_cast<std::size_t>(first - text.begin()));
}

std::string_view TrimmedRight(std::string_view text) {
  const auto last = std::find_if_not(text.rbegin(), text.rend(), IsBlank);
  return text.substr(0, text.size() - static_cast<std::size_t>(last - text.rbegin()));
}

// ChangeCase takes the previous byte and the current one. The change is applied to a copy, so the
// argument is left as it was.
template <unsigned char (*ChangeCase)(unsigned char, unsigned char)>
std::string WithCase(std::string_view text) {
  std::string result(text);
  ChangeCaseOf<ChangeCase>(result);
  return result;
}

// Maps any comparison result to -1, 0 or 1.
int Sign(int value) { return (value > 0) - (value < 0); }

}  // namespace

std::int64_t InStr(std::int64_t start, std::string_view text, std::string_view find) {
  return Find(start, text, find, CaseMode::IgnoreCase);
}
std::int64_t InStr(std::string_view text, std::string_view find) { return InStr(1, text, find); }
std::int64_t InStrB(std::int64_t start, std::string_view text, std::string_view find) {
  return Find(start, text, find, CaseMode::Exact);
}
std::int64_t InStrB(std::string_view text, std::string_view find) { return InStrB(1, text, find); }
// There is no CannotHold shortcut here: the caller's finder is used as given, from the start of
// the text.
std::int64_t InStr(std::string_view text, const TextFinder& find) { return PositionOf(find.FindIn(text)); }

std::string Replace(std::string_view text, std::string_view find, std::string_view replacement) {
  return ReplaceFirst(text, find, replacement, CaseMode::IgnoreCase);
}
std::string ReplaceB(std::string_view text, std::string_view find, std::string_view replacement) {
  return ReplaceFirst(text, find, replacement, CaseMode::Exact);
}
std::string ReplaceAll(std::string_view text, std::string_view find, std::string_view replacement) {
  return ReplaceEvery(text, find, replacement, CaseMode::IgnoreCase);
}
std::string ReplaceAllB(std::string_view text, std::string_view find, std::string_view replacement) {
  return ReplaceEvery(text, find, replacement, CaseMode::Exact);
}

std::string ReplaceAll(std::string&& text, std::string_view find, std::string_view replacement) {
  return ReplaceEvery(std::move(text), find, replacement, CaseMode::IgnoreCase);
}
std::string ReplaceAllB(std::string&& text, std::string_view find, std::string_view replacement) {
  return ReplaceEvery(std::move(text), find, replacement, CaseMode::Exact);
}
std::string ReplaceAll(std::string&& text, const TextFinder& find, std::string_view replacement) {
  return ReplaceEvery(std::move(text), find, replacement);
}

std::string ReplaceLineEndings(std::string_view text, std::string_view lineEnd) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      result.append(lineEnd);
      // CR LF counts as one line end, and a lone CR or a lone LF as one each: "a\r\nb\rc\n" with
      // "\n" gives "a\nb\nc\n".
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (text[i] == '\n') {
      result.append(lineEnd);
    } else {
      result.push_back(text[i]);
    }
  }
  return result;
}

std::string Mid(std::string_view text, std::int64_t start, std::int64_t length) {
  const std::int64_t size = Len(text);
  // A start beyond the last byte, or a length of 0 or less, gives the empty text.
  if (length <= 0 || start > size) return {};
  // Positions start .. start + length - 1, clipped to 1 .. size.
  const std::int64_t first = std::max<std::int64_t>(start, 1);
  // The comparison is written this way so that start + length is never formed when it would pass
  // the end, which keeps a huge length from overflowing. Mid("abcdef", 5, 10) gives last 6 and
  // "ef".
  const std::int64_t last = start > size - length + 1 ? size : start + length - 1;
  // A start far below 1 can end before position 1: Mid("abc", -5, 3) covers -5 to -3 and gives
  // nothing, while Mid("abcdef", 0, 3) gives "ab".
  if (last < first) return {};
  return std::string(text.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1)));
}

std::string Mid(std::string_view text, std::int64_t start) { return Mid(text, start, Len(text) + 1); }

std::string Left(std::string_view text, std::int64_t count) {
  if (count <= 0) return {};
  return std::string(text.substr(0, static_cast<std::size_t>(std::min(count, Len(text)))));
}

std::string Right(std::string_view text, std::int64_t count) {
  if (count <= 0) return {};
  // Returns the last min(count, Len) bytes, which is the whole text when count is larger.
  return std::string(text.substr(text.size() - static_cast<std::size_t>(std::min(count, Len(text)))));
}

std::int64_t Len(std::string_view text) { return static_cast<std::int64_t>(text.size()); }
// Positions and lengths count bytes here, so LenB equals Len.
std::int64_t LenB(std::string_view text) { return Len(text); }

std::string Trim(std::string_view text) { return std::string(TrimmedRight(TrimmedLeft(text))); }
std::string LTrim(std::string_view text) { return std::string(TrimmedLeft(text)); }
std::string RTrim(std::string_view text) { return std::string(TrimmedRight(text)); }

std::string Uppercase(std::string_view text) { return WithCase<RaiseCase>(text); }
std::string Lowercase(std::string_view text) { return WithCase<FoldCase>(text); }

// kTextCompare goes through the folding path of StrComp, so case is ignored the same way there.
bool SameText(std::string_view a, std::string_view b) { return StrComp(a, b, kTextCompare) == 0; }

int StrComp(std::string_view a, std::string_view b, int mode) {
  // Binary mode is plain byte order through string_view::compare.
  if (mode == kBinaryCompare) return Sign(a.compare(b));
  const std::size_t common = std::min(a.size(), b.size());
  // Up to the first byte that differs the texts fold alike, since each
  // byte and the one before it are the same in both.
  std::size_t i = static_cast<std::size_t>(std::mismatch(a.begin(), a.begin() + common, b.begin()).first - a.begin());
  // previousB can start equal to previousA because a and b agree on every byte before i.
  unsigned char previousA = i == 0 ? 0 : static_cast<unsigned char>(a[i - 1]), previousB = previousA;
  for (; i < common; ++i) {
    const auto rawA = static_cast<unsigned char>(a[i]), rawB = static_cast<unsigned char>(b[i]);
    const unsigned char foldedA = FoldCase(previousA, rawA), foldedB = FoldCase(previousB, rawB);
    // The folded bytes are compared as unsigned chars.
    if (foldedA != foldedB) return foldedA < foldedB ? -1 : 1;
    previousA = rawA;
    previousB = rawB;
  }
  // When all common bytes fold alike, the shorter text ranks first: "ab" comes before "abc".
  return Sign(static_cast<int>(a.size() > b.size()) - static_cast<int>(a.size() < b.size()));
}

std::string Chr(int code) {
  // Codes outside 0..255 give the empty text rather than a byte.
  if (code < 0 || code > 255) return {};
  return std::string(1, static_cast<char>(code));
}

// Returns the first byte as 0..255. The empty text also gives 0, the same as Asc(Chr(0)).
int Asc(std::string_view text) { return text.empty() ? 0 : static_cast<unsigned char>(text[0]); }

}  // namespace Platform
