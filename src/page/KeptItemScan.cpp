#include "page/KeptItemScan.h"

#include "page/ConstantTextFinders.h"
#include "page/GapText.h"

#include <algorithm>
#include <vector>

namespace OptimizeModule {
namespace {

using Platform::CaseMode;
using Platform::TextFinder;

constexpr std::size_t npos = GapText::npos;
constexpr char kMark = '\x0b';

// The first place where an occurrence of a literal of `length` bytes can
// begin once the text has been joined at `pos`.
std::size_t BeforeJoin(std::size_t pos, std::size_t length) { return pos >= length - 1 ? pos - (length - 1) : 0; }

}  // namespace

// The searches of the items that end at one place, while the text between
// them stays as it is: for each part, where the last search began and where
// it found the part first (npos for nowhere up to the end). An item that
// begins in between and ends there too holds the part exactly when that
// occurrence lies in it. The walk's marks fall before the item it treats,
// so only a removal (a new `version`) changes what an answer would be.
class ItemSearches {
 public:
  bool Holds(const ScanItem& item, const TextFinder& part) {
    Search& search = SearchFor(part);
    const std::size_t end = item.start + item.text.size();
    const bool answers = search.version == version && search.end == end && search.from <= item.start &&
                         (search.found == npos || item.start <= search.found);
    if (!answers) {
      const std::size_t found = search.finder->FindIn(item.text);
      search.version = version;
      search.end = end;
      search.from = item.start;
      search.found = found == npos ? npos : item.start + found;
    }
    return search.found != npos;
  }

  std::size_t version = 0;

 private:
  struct Search {
    const TextFinder* finder;
    std::size_t version = npos, end = 0, from = 0, found = npos;
  };

  // The passes ask about a handful of parts, so a look along the list
  // beats any index.
  Search& SearchFor(const TextFinder& finder) {
    for (Search& search : searches_)
      if (search.finder == &finder) return search;
    return searches_.emplace_back(Search{&finder});
  }

  std::vector<Search> searches_;
};

bool ScanItem::Holds(std::string_view part, CaseMode mode) const { return Holds(ConstantTextFinder(part, mode)); }

bool ScanItem::Holds(const TextFinder& part) const { return searches->Holds(*this, part); }

namespace {

class Walk {
 public:
  Walk(std::string text, const KeptItemScan& scan)
      : scan_(scan),
        text_(std::move(text)),
        start_(ConstantTextFinder(scan.start, scan.startCase)),
        end_(ConstantTextFinder(scan.end, scan.startCase)),
        mark_(ConstantTextFinder(scan.mark, CaseMode::IgnoreCase)),
        alsoRemove_(ConstantTextFinder(scan.alsoRemove.empty() ? std::string_view("\x0b") : scan.alsoRemove,
                                       CaseMode::IgnoreCase)),
        markedForm_(kMark + std::string(scan.mark.substr(1))) {}

  std::string Run() && {
    std::size_t p;
    while ((p = text_.Find(start_, cursor_)) != npos) {
      cursor_ = p;
      const std::size_t end = EndFrom(p + scan_.endFrom);
      if (end == npos) {
        Keep(p);
        continue;
      }
      const std::size_t itemEnd = scan_.itemTakesEnd ? end + end_.Length() : end;
      const int before = p == 0 ? -1 : static_cast<unsigned char>(text_.At(p - 1));
      if (!scan_.removes(ScanItem{text_.View(p, itemEnd), before, &searches_, p})) {
        Keep(p);
        continue;
      }
      Erase(p, itemEnd - p);
      if (!scan_.alsoRemove.empty()) RemoveFirstOfAlso();
    }
    return std::move(text_).Take(scan_.mark.front());
  }

 private:
  // Where `end` first stands at or after `from`. Marks never make or break
  // an end, so the last answer holds until the next removal; once no end
  // follows, none follows any later item either, as nothing is removed any
  // more.
  std::size_t EndFrom(std::size_t from) {
    if (noEnd_) return npos;
    if (endKnown_ && endSearchFrom_ <= from && from <= endFound_) return endFound_;
    endFound_ = text_.Find(end_, from);
    endSearchFrom_ = from;
    endKnown_ = endFound_ != npos;
    noEnd_ = endFound_ == npos;
    return endFound_;
  }

  void Keep(std::size_t p) {
    // The item's own mark literal is unmarked, so an occurrence is found at
    // p at the latest.
    const std::size_t m = text_.Find(mark_, std::min(markFrom_, p));
    text_.Overwrite(m, markedForm_);
    text_.Mark(m);
    markFrom_ = m + 1;
  }

  void RemoveFirstOfAlso() {
    const std::size_t found = text_.Find(alsoRemove_, alsoFrom_);
    if (found == npos) {
      alsoFrom_ = text_.Size();
      return;
    }
    alsoFrom_ = found;
    Erase(found, alsoRemove_.Length());
  }

  void Erase(std::size_t pos, std::size_t length) {
    text_.Erase(pos, length);
    endKnown_ = false;
    ++searches_.version;
    cursor_ = AfterErase(cursor_, start_, pos, length);
    markFrom_ = AfterErase(markFrom_, mark_, pos, length);
    alsoFrom_ = AfterErase(alsoFrom_, alsoRemove_, pos, length);
  }

  // Where no occurrence of the literal begins before, once `length` bytes
  // at `pos` are gone, when none began before `from` until then: the place
  // moves with the text, and back only to an occurrence that the join made,
  // which begins in the few bytes before it. A removal far behind the walk
  // so costs no search from there.
  std::size_t AfterErase(std::size_t from, const TextFinder& finder, std::size_t pos, std::size_t length) {
    std::size_t moved = from <= pos ? from : from >= pos + length ? from - length : pos;
    const std::size_t joinStart = BeforeJoin(pos, finder.Length());
    if (joinStart >= moved) return moved;
    const std::size_t joinEnd = std::min(text_.Size(), pos + finder.Length() - 1);
    const std::size_t joined = finder.FindIn(text_.View(joinStart, joinEnd));
    return joined != npos && joinStart + joined < moved ? joinStart + joined : moved;
  }

  const KeptItemScan& scan_;
  GapText text_;
  const TextFinder &start_, &end_, &mark_, &alsoRemove_;
  std::string markedForm_;
  ItemSearches searches_;
  // No unmarked occurrence of the item literal, the mark literal or the
  // literal removed as well begins before these.
  std::size_t cursor_ = 0, markFrom_ = 0, alsoFrom_ = 0;
  bool endKnown_ = false, noEnd_ = false;
  std::size_t endSearchFrom_ = 0, endFound_ = 0;
};

}  // namespace

std::string RunKeptItemScan(std::string text, const KeptItemScan& scan) {
  // Without an item the walk would hand the text back as it is.
  if (!ConstantTextFinder(scan.start, scan.startCase).FoundIn(text)) return text;
  return Walk(std::move(text), scan).Run();
}

}  // namespace OptimizeModule
