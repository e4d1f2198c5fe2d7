#include <algorithm>
#include <ranges>
#include <vector>

#include "core/GlobalThings.h"
#include "optimizers/BlockKinds.h"
#include "optimizers/PrepareHandling.h"
#include "optimizers/TextOperations.h"
#include "platform/runtime/Thread.h"

namespace PrepareHandling {
namespace {

using namespace TextOperations;

bool IgnoresCase(const Delimiters& delimiters) { return delimiters.mode == Platform::CaseMode::IgnoreCase; }

bool BeginsWith(std::string_view text, std::string_view start, const Delimiters& delimiters) {
  if (text.size() < start.size()) return false;
  const std::string_view head = text.substr(0, start.size());
  return IgnoresCase(delimiters) ? SameText(head, start) : head == start;
}

// A page placeholder of the kind being restored: where it stands, how long
// it is and the number it carries.
struct PagePlaceholder {
  std::size_t offset;
  std::size_t length;
  std::string_view number;
};

std::vector<PagePlaceholder> FindPagePlaceholders(std::string_view page, std::string_view prefix,
                                                  const Delimiters& delimiters) {
  std::vector<PagePlaceholder> found;
  for (std::size_t hit = FindPlaceholderStart(page); hit != Platform::TextFinder::npos;) {
    if (!BeginsWith(page.substr(hit), prefix, delimiters)) {
      hit = FindPlaceholderStart(page, hit + 1);
      continue;
    }
    std::size_t end = hit + prefix.size();
    while (end < page.size() && page[end] >= '0' && page[end] <= '9') ++end;
    found.push_back({hit, end - hit, page.substr(hit + prefix.size(), end - hit - prefix.size())});
    hit = FindPlaceholderStart(page, hit + prefix.size());
  }
  return found;
}

// Block k goes where the page placeholder numbered 2k + 1 stands. The
// placeholders stand in the page in rising order, so the blocks are put
// back in one pass; a block whose placeholder is gone, from the page or
// from the store, cannot be put back and the page is flagged. A kind with
// no block leaves the page as it is.
std::string PutBlocksBack(std::string page, const BlockKind& kind, const Delimiters& delimiters) {
  const std::size_t blocks = static_cast<std::size_t>(std::max(*kind.count - 1, 0) / 2);
  const std::vector<std::string_view> pieces =
      Platform::SplitViews(*kind.store, std::string(kPlaceholderStart).append(kind.storeCode));
  if (pieces.size() != blocks) GlobalThings::isCorrupt = true;
  if (blocks == 0) return page;
  const std::vector<PagePlaceholder> placeholders =
      FindPagePlaceholders(page, PagePlaceholderPrefix(kind, delimiters), delimiters);

  std::string result;
  result.reserve(page.size() + kind.store->size());
  std::size_t done = 0;
  auto next = placeholders.begin();
  for (std::size_t k = 1; k <= blocks; ++k) {
    const std::string number = Str(static_cast<std::int64_t>(2 * k + 1));
    auto placeholder = std::find_if(next, placeholders.end(), [&](const auto& p) { return p.number == number; });
    // A placeholder found out of turn, or none at all (also the last or
    // only one of its kind), loses a block.
    if (placeholder != next || placeholder == placeholders.end()) GlobalThings::isCorrupt = true;
    if (placeholder == placeholders.end()) continue;
    next = placeholder + 1;

    std::string_view piece = k <= pieces.size() ? pieces[k - 1] : std::string_view();
    result.append(page, done, placeholder->offset - done);
    const std::string leadingText = delimiters.numberMark + Str(static_cast<std::int64_t>(2 * k)) + delimiters.body;
    if (k >= 2 && BeginsWith(piece, leadingText, delimiters)) {
      result.append("<").append(delimiters.body);
      piece.remove_prefix(leadingText.size());
    }
    result.append(piece);
    done = placeholder->offset + placeholder->length;
  }
  result.append(page, done);
  return result;
}

// A store's memory goes with its blocks: the page they went back into is
// as large as the page they were cut from.
void ReleaseStore(const BlockKind& kind) { std::string().swap(*kind.store); }

// The page is handed on: a step that finds nothing to change leaves it
// where it is. The first opening and the closing marks are put back in
// place, since each takes as many bytes as its mark: "script" Chr(6) and
// "/script" Chr(7) become "<script" and "</script", Chr(6) ">" becomes "?>".
std::string RestoreKind(std::string page, const BlockKind& kind) {
  const Delimiters delimiters = DelimitersOf(kind);
  const std::string opening = "<" + delimiters.body;
  const std::string firstBody = delimiters.body + delimiters.firstMark;

  std::string result = PutBlocksBack(std::move(page), kind, delimiters);
  ReleaseStore(kind);
  if (const std::size_t at = Platform::TextFinder(firstBody, delimiters.mode).FindIn(result);
      at != Platform::TextFinder::npos)
    result.replace(at, firstBody.size(), opening);
  result =
      ReplaceAll(std::move(result), Platform::TextFinder(delimiters.closeMark, delimiters.mode), delimiters.closing);
  // The filtered search for "<" before a closing costs less than a search
  // for "<</" first, whose bytes stand all over a page.
  if (kind.tag != nullptr) result = ReplaceAll(std::move(result), "<" + delimiters.closing, delimiters.closing);
  return result;
}

}  // namespace

std::string Recombination(std::string result) {
  for (const BlockKind& kind : CutKinds() | std::views::reverse) {
    if (!*kind.balanced) continue;
    result = RestoreKind(std::move(result), kind);
    // Each kind is put back in one scan; the other threads take turns between kinds.
    Platform::Thread::Yield();
  }
  DeleteMarkCharacters(result);
  if (FindPlaceholderStart(result) != Platform::TextFinder::npos) GlobalThings::isCorrupt = true;

  for (const BlockKind& kind : CutKinds()) ReleaseStore(kind);
  ReleaseStore(ObjectKind());
  return result;
}

}  // namespace PrepareHandling
