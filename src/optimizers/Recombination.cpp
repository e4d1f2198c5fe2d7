#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <optional>
#include <vector>

#include "core/GlobalThings.h"
#include "optimizers/BlockKinds.h"
#include "optimizers/OwnMarkBytes.h"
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

// `expected` placeholders, one per block, stand in an intact page.
std::vector<PagePlaceholder> FindPagePlaceholders(std::string_view page, std::string_view prefix,
                                                  const Delimiters& delimiters, std::size_t expected) {
  std::vector<PagePlaceholder> found;
  found.reserve(expected);
  // The placeholder start is found ignoring case: a kind that ignores case
  // compares only what follows it.
  const std::size_t foundStart = IgnoresCase(delimiters) ? kPlaceholderStart.size() : 0;
  for (std::size_t hit = FindPlaceholderStart(page); hit != Platform::TextFinder::npos;) {
    if (!BeginsWith(page.substr(hit + foundStart), prefix.substr(foundStart), delimiters)) {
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

// A search for a text that holds one of the marks the cut writes. Marks
// stand in a page only where its blocks were cut, so the search jumps from
// mark to mark with memchr and compares the text around each one. The
// texts are ASCII, whose letters alone have another case: the occurrences
// are those a TextFinder finds.
class MarkedTextSearch {
 public:
  static constexpr std::size_t npos = std::string_view::npos;

  MarkedTextSearch(std::string_view find, Platform::CaseMode mode)
      : find_(find),
        ignoresCase_(mode == Platform::CaseMode::IgnoreCase),
        markAt_(find.find_first_of(kMarkCharacters)) {}

  std::size_t FindIn(std::string_view text, std::size_t from = 0) const {
    for (std::size_t at = from + markAt_; at < text.size(); ++at) {
      const auto* const mark =
          static_cast<const char*>(std::memchr(text.data() + at, find_[markAt_], text.size() - at));
      if (mark == nullptr) return npos;
      at = static_cast<std::size_t>(mark - text.data());
      if (StandsAt(text, at - markAt_)) return at - markAt_;
    }
    return npos;
  }

  std::size_t Length() const { return find_.size(); }

 private:
  static bool IsAsciiLetter(char byte) { return (byte | 0x20) >= 'a' && (byte | 0x20) <= 'z'; }

  bool StandsAt(std::string_view text, std::size_t start) const {
    if (text.size() - start < find_.size()) return false;
    const auto alike = [this](char wanted, char byte) {
      return byte == wanted || (ignoresCase_ && IsAsciiLetter(wanted) && (byte | 0x20) == (wanted | 0x20));
    };
    return std::equal(find_.begin(), find_.end(), text.begin() + static_cast<std::ptrdiff_t>(start), alike);
  }

  std::string find_;
  bool ignoresCase_;
  std::size_t markAt_;
};

// What one kind's walk writes and searches for. Pages mostly share their
// tag case, so the texts and searches are built again only when a page's
// differs from the one they were built for.
struct KindWalk {
  explicit KindWalk(const BlockKind& kind)
      : tag(kind.tag != nullptr ? *kind.tag : std::string()),
        delimiters(DelimitersOf(kind)),
        pagePrefix(PagePlaceholderPrefix(kind, delimiters)),
        opening("<" + delimiters.body),
        storePlaceholder(std::string(kPlaceholderStart).append(kind.storeCode), Platform::CaseMode::IgnoreCase),
        firstBody(delimiters.body + delimiters.firstMark, delimiters.mode),
        closeMark(delimiters.closeMark, delimiters.mode),
        angleBeforeClosing("<" + delimiters.closing, Platform::CaseMode::IgnoreCase) {}

  std::string tag;  // the tag case the texts are written in
  Delimiters delimiters;
  std::string pagePrefix;
  std::string opening;  // "<" and the body
  Platform::TextFinder storePlaceholder;
  MarkedTextSearch firstBody, closeMark;
  Platform::TextFinder angleBeforeClosing;
};

const KindWalk& WalkOf(std::size_t kindIndex) {
  static std::array<std::optional<KindWalk>, kCutKindCount> walks;
  const BlockKind& kind = CutKinds()[kindIndex];
  std::optional<KindWalk>& walk = walks[kindIndex];
  if (!walk || (kind.tag != nullptr && walk->tag != *kind.tag)) walk.emplace(kind);
  return *walk;
}

// A store's blocks in turn, as splitting it at its placeholders would give
// them: none in an empty store, else one more than it holds placeholders.
class StoreBlocks {
 public:
  StoreBlocks(std::string_view store, const Platform::TextFinder& placeholder)
      : store_(store), placeholder_(placeholder), done_(store.empty()) {}

  // The next block, or an empty one past the last.
  std::string_view Next() {
    if (done_) return {};
    ++read_;
    const std::size_t hit = placeholder_.FindIn(store_, start_);
    if (hit == Platform::TextFinder::npos) {
      done_ = true;
      return store_.substr(start_);
    }
    const std::string_view block = store_.substr(start_, hit - start_);
    start_ = hit + placeholder_.Length();
    return block;
  }

  // How many blocks the store holds, read or not.
  std::size_t Count() {
    while (!done_) Next();
    return read_;
  }

 private:
  std::string_view store_;
  const Platform::TextFinder& placeholder_;
  std::size_t start_ = 0, read_ = 0;
  bool done_;
};

// A placeholder's number in decimal digits, as Str writes it.
class PlaceholderNumber {
 public:
  explicit PlaceholderNumber(std::size_t number)
      : length_(static_cast<std::size_t>(std::to_chars(digits_.data(), digits_.data() + digits_.size(), number).ptr -
                                         digits_.data())) {}

  std::string_view Digits() const { return {digits_.data(), length_}; }

 private:
  std::array<char, 20> digits_;
  std::size_t length_;
};

// Block k goes where the page placeholder numbered 2k + 1 stands. The
// placeholders stand in the page in rising order, so the blocks are put
// back in one pass; a block whose placeholder is gone, from the page or
// from the store, cannot be put back and the page is flagged. A kind with
// no block leaves the page as it is.
std::string PutBlocksBack(std::string page, const BlockKind& kind, const KindWalk& walk) {
  const Delimiters& delimiters = walk.delimiters;
  const std::size_t blocks = static_cast<std::size_t>(std::max(*kind.count - 1, 0) / 2);
  StoreBlocks pieces(*kind.store, walk.storePlaceholder);
  if (blocks == 0) {
    if (pieces.Count() != 0) GlobalThings::isCorrupt = true;
    return page;
  }
  const std::vector<PagePlaceholder> placeholders = FindPagePlaceholders(page, walk.pagePrefix, delimiters, blocks);

  std::string result;
  result.reserve(page.size() + kind.store->size());
  std::size_t done = 0;
  auto next = placeholders.begin();
  for (std::size_t k = 1; k <= blocks; ++k) {
    std::string_view piece = pieces.Next();
    const PlaceholderNumber number(2 * k + 1);
    auto placeholder =
        std::find_if(next, placeholders.end(), [&](const auto& p) { return p.number == number.Digits(); });
    // A placeholder found out of turn, or none at all (also the last or
    // only one of its kind), loses a block.
    if (placeholder != next || placeholder == placeholders.end()) GlobalThings::isCorrupt = true;
    if (placeholder == placeholders.end()) continue;
    next = placeholder + 1;

    result.append(page, done, placeholder->offset - done);
    const std::string leadingText =
        delimiters.numberMark + std::string(PlaceholderNumber(2 * k).Digits()) + delimiters.body;
    if (k >= 2 && BeginsWith(piece, leadingText, delimiters)) {
      result.append(walk.opening);
      piece.remove_prefix(leadingText.size());
    }
    result.append(piece);
    done = placeholder->offset + placeholder->length;
  }
  if (pieces.Count() != blocks) GlobalThings::isCorrupt = true;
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
std::string RestoreKind(std::string page, const BlockKind& kind, const KindWalk& walk) {
  std::string result = PutBlocksBack(std::move(page), kind, walk);
  ReleaseStore(kind);
  if (const std::size_t at = walk.firstBody.FindIn(result); at != MarkedTextSearch::npos)
    result.replace(at, walk.firstBody.Length(), walk.opening);
  const std::string& closing = walk.delimiters.closing;
  for (std::size_t at = walk.closeMark.FindIn(result); at != MarkedTextSearch::npos;
       at = walk.closeMark.FindIn(result, at + closing.size()))
    result.replace(at, walk.closeMark.Length(), closing);
  // The filtered search for "<" before a closing costs less than a search
  // for "<</" first, whose bytes stand all over a page.
  if (kind.tag != nullptr) result = ReplaceAll(std::move(result), walk.angleBeforeClosing, walk.delimiters.closing);
  return result;
}

}  // namespace

std::string Recombination(std::string result) {
  for (std::size_t index = kCutKindCount; index-- > 0;) {
    const BlockKind& kind = CutKinds()[index];
    if (!*kind.balanced) continue;
    result = RestoreKind(std::move(result), kind, WalkOf(index));
    // Each kind is put back in one scan; the other threads take turns between kinds.
    Platform::Thread::Yield();
  }
  DeleteMarkCharacters(result);
  RestoreOwnMarkBytes(result);
  if (FindPlaceholderStart(result) != Platform::TextFinder::npos) GlobalThings::isCorrupt = true;

  for (const BlockKind& kind : CutKinds()) ReleaseStore(kind);
  ReleaseStore(ObjectKind());
  return result;
}

}  // namespace PrepareHandling
