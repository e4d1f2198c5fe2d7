/*
 * Tabs are deleted and blanks dropped in one compacting pass over the text, with WouldJoin as the
 * single test of whether two bytes brought together would fuse into one token. DeleteTabsInPlace
 * copies the text down over each run of TABs, writing a blank only where the bytes on both sides
 * join. ReplaceAllKeepingTokensApart hands each occurrence to ReplaceEachInPlace with a test that
 * keeps it unchanged when a dropped blank is the only thing between two joining bytes.
 */
#include "optimizers/TokenJoins.h"

#include <algorithm>
#include <cstring>

#include "optimizers/InPlaceReplace.h"

namespace SqueezerPasses {
namespace {

bool IsWordByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') || byte == '_' ||
         byte == '$' || byte == '-' || byte >= 0x80;
}

}  // namespace

bool WouldJoin(char left, char right) {
  return (IsWordByte(left) && IsWordByte(right)) || (left == '+' && right == '+');
}

std::string DeleteTabs(std::string_view text) { return DeleteTabs(text, WouldJoin); }

std::string DeleteTabs(std::string_view text, bool (*keepsApart)(char before, char after)) {
  std::string result(text);
  DeleteTabsInPlace(result, keepsApart);
  return result;
}

void DeleteTabsInPlace(std::string& text, bool (*keepsApart)(char before, char after)) {
  std::size_t written = 0, done = 0;  // bytes written, bytes read
  for (std::size_t at = text.find('\t'); at != std::string::npos; at = text.find('\t', done)) {
    std::memmove(text.data() + written, text.data() + done, at - done);
    written += at - done;
    // find_first_not_of gives npos for TABs that end the text, so the read position is clamped to
    // the size.
    done = std::min(text.find_first_not_of('\t', at), text.size());
    // A run at the start or end of the text goes without a blank; between bytes, "a\t\tb" becomes
    // "a b" but "a\t\t;" becomes "a;".
    if (written > 0 && done < text.size() && keepsApart(text[written - 1], text[done])) text[written++] = ' ';
  }
  std::memmove(text.data() + written, text.data() + done, text.size() - done);
  text.resize(written + text.size() - done);
}

void ReplaceAllKeepingTokensApart(std::string& text, std::string_view find, std::string_view replacement,
                                  const OccurrenceTest& alsoKeeps) {
  // Only an edge blank the replacement drops can bring tokens together, so a side whose blank is
  // kept is never tested.
  const bool dropsLeadingBlank = find.front() == ' ' && replacement.front() != ' ';
  const bool dropsTrailingBlank = find.back() == ' ' && replacement.back() != ' ';
  ReplaceEachInPlace(text, find, replacement, [&](std::size_t hit, std::size_t done, std::size_t written) {
    // The byte the result holds before the occurrence, if any.
    const bool hasBefore = hit > done || written > 0;
    // The byte before comes from the untouched text when bytes lie between the last occurrence and
    // this one, otherwise from the last byte written, the end of the result so far.
    const char before = hit > done ? text[hit - 1] : written > 0 ? text[written - 1] : '\0';
    const std::size_t after = hit + find.size();
    const bool joinsBefore = dropsLeadingBlank && hasBefore && WouldJoin(before, replacement.front());
    const bool joinsAfter = dropsTrailingBlank && after < text.size() && WouldJoin(replacement.back(), text[after]);
    return joinsBefore || joinsAfter || (alsoKeeps && alsoKeeps(text, hit, done));
  });
}

}  // namespace SqueezerPasses
