/*
 * Cuts one kind's blocks out of a page from the offsets of its openings and closings, found with
 * one scan each. Callers build a KindSearch once per kind, take FindMarks (and, for some kinds,
 * KeepClosingsBeforeLineEnds), then call CutBlocks. CutBlocks writes the kind's count, balance
 * flag and store through the kind's pointers. When the marks pair up, each block's body moves to
 * the store behind a numbered store prefix and leaves a numbered page placeholder; otherwise the
 * page is marked in place and flagged as corrupt.
 */
#include "optimizers/BlockCut.h"

#include <algorithm>

#include "core/GlobalThings.h"
#include "platform/text/Numbers.h"

namespace PrepareHandling {
namespace {

// Hits never overlap: each search resumes at the end of the last hit, so "--" in "----" is found
// at 0 and 2 only.
std::vector<std::size_t> Occurrences(std::string_view page, const Platform::TextFinder& finder) {
  std::vector<std::size_t> found;
  for (std::size_t hit = finder.FindIn(page); hit != Platform::TextFinder::npos;
       hit = finder.FindIn(page, hit + finder.Length()))
    found.push_back(hit);
  return found;
}

// Nesting, a missing closing or a closing that shares its delimiter with
// an opening would leave fields that are not blocks: such a kind is not cut.
bool PairUp(const BlockMarks& marks, const Delimiters& delimiters) {
  const auto& openings = marks.openings;
  const auto& closings = marks.closings;
  if (openings.empty() || openings.size() != closings.size()) return false;
  for (std::size_t k = 0; k < openings.size(); ++k) {
    // A closing must start at or after the end of its opening: with an opening of length 7 at 10,
    // the closing must be at 17 or later.
    if (closings[k] < openings[k] + delimiters.opening.size()) return false;
    // The next opening must start at or after the end of this closing, so the marks alternate
    // without overlapping.
    if (k + 1 < openings.size() && openings[k + 1] < closings[k] + delimiters.closing.size()) return false;
  }
  return true;
}

std::string CutPaired(std::string_view page, const BlockMarks& marks, const BlockKind& kind, const KindSearch& search) {
  const Delimiters& delimiters = search.delimiters;
  const std::string& pagePrefix = search.pagePrefix;
  const std::string& storePrefix = search.storePrefix;
  const std::size_t lead = delimiters.LeadLength();
  const std::size_t blocks = marks.openings.size();
  std::string& store = *kind.store;
  // Both texts are sized once: the page's blocks move to the store, so the
  // two together hold the page, and neither is left with the spare room of
  // a text grown step by step. The page comes first, so that it can take
  // the place its predecessor's text left free.
  std::size_t cutBytes = 0;
  // Each block's cut runs from just past its opening's lead to the end of its closing; the lead
  // stays on the page.
  for (std::size_t k = 0; k < blocks; ++k)
    cutBytes += marks.closings[k] + delimiters.closing.size() - (marks.openings[k] + lead);
  // Room for the decimal text of any std::int64_t, sign included.
  constexpr std::size_t kMaxNumberDigits = 20;
  std::string result;
  result.reserve(page.size() - cutBytes +
                 blocks * (pagePrefix.size() + kMaxNumberDigits + delimiters.closeMark.size()));
  store.reserve(store.size() + cutBytes + delimiters.firstMark.size() +
                blocks * (storePrefix.size() + kMaxNumberDigits + delimiters.body.size()));
  result.append(page.substr(0, marks.openings[0] + lead));
  for (std::size_t k = 0; k < blocks; ++k) {
    // Store numbers are even and page numbers odd: block 0 gets 2 in the store and 3 on the page,
    // block 1 gets 4 and 5.
    const auto number = static_cast<std::int64_t>(2 * (k + 1));
    // The first block in the store has no prefix or number, only the body and the first mark after
    // it.
    if (k > 0) store.append(storePrefix).append(Platform::Str(number));
    store.append(delimiters.body);
    if (k == 0) store.append(delimiters.firstMark);
    const std::size_t blockStart = marks.openings[k] + delimiters.opening.size();
    store.append(page.substr(blockStart, marks.closings[k] - blockStart));

    result.append(pagePrefix).append(Platform::Str(number + 1)).append(delimiters.closeMark);
    const std::size_t textStart = marks.closings[k] + delimiters.closing.size();
    // The page text after a block runs up to the next opening's end of lead, or to the page end
    // after the last block.
    const std::size_t textEnd = k + 1 < blocks ? marks.openings[k + 1] + lead : page.size();
    result.append(page.substr(textStart, textEnd - textStart));
  }
  return result;
}

// What marking with Chr(11) and turning every Chr(11) back into "<" leaves.
std::string MarkInPlace(std::string_view page, const BlockMarks& marks, const Delimiters& delimiters) {
  const std::size_t lead = delimiters.LeadLength();
  std::string result;
  result.reserve(page.size() + 2 * (marks.openings.size() + marks.closings.size()));
  std::size_t done = 0;
  auto opening = marks.openings.begin();
  auto closing = marks.closings.begin();
  // Merges the two sorted lists in page order; a closing at the same offset as an opening is taken
  // first.
  while (opening != marks.openings.end() || closing != marks.closings.end()) {
    if (closing == marks.closings.end() || (opening != marks.openings.end() && *opening < *closing)) {
      // Keeps the opening's lead, then writes "<" and the body; the rest of the opening text is
      // skipped.
      result.append(page.substr(done, *opening + lead - done)).append("<").append(delimiters.body);
      if (opening == marks.openings.begin()) result.append(delimiters.firstMark);
      done = *opening + delimiters.opening.size();
      ++opening;
    } else {
      // A closing that begins in a later opening's body replaces that body.
      if (*closing < done)
        result.resize(result.size() - (done - *closing));
      else
        result.append(page.substr(done, *closing - done));
      result.append("<").append(delimiters.closeMark);
      // Later page text resumes after the whole closing text.
      done = *closing + delimiters.closing.size();
      ++closing;
    }
  }
  result.append(page.substr(done));
  return result;
}

}  // namespace

KindSearch::KindSearch(const BlockKind& kind)
    : delimiters(DelimitersOf(kind)),
      pagePrefix(PagePlaceholderPrefix(kind, delimiters)),
      storePrefix(StorePlaceholderPrefix(kind, delimiters)),
      opening(delimiters.opening, delimiters.mode),
      closing(delimiters.closing, delimiters.mode) {}

BlockMarks FindMarks(std::string_view page, const KindSearch& search) {
  BlockMarks marks{Occurrences(page, search.opening), Occurrences(page, search.closing)};
  if (!marks.openings.empty()) {
    const std::size_t first = marks.openings.front();
    const std::size_t openingLength = search.delimiters.opening.size();
    // Only closings that start strictly after the first opening's start and before its end are
    // dropped.
    std::erase_if(marks.closings,
                  [&](std::size_t closing) { return closing > first && closing < first + openingLength; });
  }
  return marks;
}

void KeepClosingsBeforeLineEnds(BlockMarks& marks, std::string_view page, const Delimiters& delimiters) {
  std::erase_if(marks.closings, [&](std::size_t closing) {
    const std::size_t after = closing + delimiters.closing.size();
    // A closing at the very end of the page has no CR after it and is dropped too.
    return after >= page.size() || page[after] != '\r';
  });
}

std::string CutBlocks(std::string_view page, const BlockMarks& marks, const BlockKind& kind, const KindSearch& search) {
  const Delimiters& delimiters = search.delimiters;
  *kind.count = static_cast<std::int32_t>(marks.openings.size() + marks.closings.size() + 1);
  if (!PairUp(marks, delimiters)) {
    GlobalThings::isCorrupt = true;
    return MarkInPlace(page, marks, delimiters);
  }
  *kind.balanced = true;
  return CutPaired(page, marks, kind, search);
}

}  // namespace PrepareHandling
