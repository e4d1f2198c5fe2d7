#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/GlobalThings.h"
#include "optimizers/BlockCut.h"
#include "optimizers/BlockKinds.h"
#include "optimizers/OwnMarkBytes.h"
#include "optimizers/PrepareHandling.h"
#include "optimizers/RareByteFinder.h"
#include "optimizers/RawTextStretches.h"
#include "optimizers/ServerPageStrings.h"
#include "optimizers/TextOperations.h"
#include "platform/runtime/Thread.h"
#include "platform/text/CaseFolding.h"
#include "platform/text/Strings.h"
#include "platform/text/TextFinder.h"
#include "platform/ui/ControlLookup.h"
#include "platform/ui/StaticText.h"

namespace PrepareHandling {
namespace {

using namespace TextOperations;

// Pages that an earlier optimizing run broke in a known way: a script
// opening right behind "text/javascript"><!--", alone or after one CR,
// TAB or blank. The search runs on the part of the text that has no case.
bool IsDamaged(std::string_view page) {
  static constexpr std::string_view kBefore = "text/javascript\"", kAnchor = "><!--";
  static constexpr std::array<std::string_view, 4> kBetween{"\r", "\t", "", " "};
  static const RareByteFinder anchor(kAnchor, 2);
  for (std::size_t hit = anchor.FindIn(page); hit != RareByteFinder::npos; hit = anchor.FindIn(page, hit + 1)) {
    if (hit < kBefore.size() || !SameText(page.substr(hit - kBefore.size(), kBefore.size()), kBefore)) continue;
    const std::string_view after = page.substr(hit + kAnchor.size());
    for (const std::string_view between : kBetween)
      if (after.size() >= between.size() && after.substr(0, between.size()) == between &&
          SameText(after.substr(between.size(), 12), "<script type"))
        return true;
  }
  return false;
}

// The case in which cut tags are written back: upper when the page's first
// "L>" or, failing that, its first "<TABLE" has an upper-case L.
bool HasUpperTagCase(std::string_view page) {
  using Platform::CaseMode, Platform::TextFinder;
  static const TextFinder tagEnd("L>", CaseMode::IgnoreCase), tableOpener("<TABLE", CaseMode::IgnoreCase);
  const auto upperLAt = [&](std::size_t at) { return at < page.size() && page[at] == 'L'; };
  const std::size_t end = tagEnd.FindIn(page);
  if (end != TextFinder::npos && upperLAt(end)) return true;
  // A page without "<TABLE" answers by its fourth byte.
  const std::size_t table = tableOpener.FindIn(page);
  return upperLAt(table == TextFinder::npos ? 3 : table + 4);
}

// Whether `after` is where a closing tag's ">" stands, white space aside: a
// browser reads "</PRE\r>" as "</PRE>".
bool EndsClosingTag(std::string_view text, std::size_t after) {
  while (after < text.size() && std::string_view(" \t\r\n\f").find(text[after]) != std::string_view::npos) ++after;
  return after < text.size() && text[after] == '>';
}

std::string TagInCase(std::string_view upperTag, bool upperTagCase) {
  return upperTagCase ? std::string(upperTag) : Platform::Lowercase(upperTag);
}

// Every kind's searches in both tag cases, built once; only the tag names
// differ between the cases.
const KindSearch& SearchOf(std::size_t kindIndex, bool upperTagCase) {
  static const std::vector<KindSearch> searches = [] {
    std::vector<KindSearch> built;
    built.reserve(2 * kCutKindCount);
    for (const bool upper : {false, true}) {
      for (const BlockKind& kind : CutKinds()) {
        BlockKind inCase = kind;
        std::string tag = TagInCase(kind.upperTag, upper);
        if (kind.tag != nullptr) inCase.tag = &tag;
        built.emplace_back(inCase);
      }
    }
    return built;
  }();
  return searches[(upperTagCase ? kCutKindCount : 0) + kindIndex];
}

// Cut kinds take their tag names from their searches; the object kind,
// never cut, has none.
void ResetModule(bool upperTagCase) {
  const auto reset = [](const BlockKind& kind) {
    kind.store->clear();
    *kind.count = 0;
    *kind.balanced = false;
  };
  for (std::size_t k = 0; k < kCutKindCount; ++k) {
    const BlockKind& kind = CutKinds()[k];
    reset(kind);
    if (kind.tag != nullptr) kind.tag->assign(SearchOf(k, upperTagCase).delimiters.body);
  }
  const BlockKind& object = ObjectKind();
  reset(object);
  *object.tag = TagInCase(object.upperTag, upperTagCase);
}

// Whether the page holds the kind's closing tag, in any letter case.
bool HoldsClosingTag(std::string_view page, const KindSearch& search) {
  const Platform::TextFinder& closing = search.closing;
  for (std::size_t hit = closing.FindIn(page); hit != Platform::TextFinder::npos; hit = closing.FindIn(page, hit + 1))
    if (EndsClosingTag(page, hit + closing.Length())) return true;
  return false;
}

unsigned char FoldedFirstByte(std::string_view text) {
  return text.empty() ? 0 : Platform::FoldCase(0, static_cast<unsigned char>(text[0]));
}

// Whether `name` begins with `tag` and goes on, letter case ignored. Tag
// names are ASCII letters: a byte is a letter in either case exactly when,
// with bit 0x20 set, it is the small letter.
bool NamesTag(std::string_view name, std::string_view tag) {
  return name.size() > tag.size() && std::equal(tag.begin(), tag.end(), name.begin(), [](char letter, char byte) {
           return (byte | 0x20) == (letter | 0x20);
         });
}

// The tag kinds whose tag name begins with each byte, folded: a bit for
// each kind. Most closings name another tag, which their first byte tells.
using KindSet = std::uint16_t;
static_assert(kCutKindCount <= 16);

const std::array<KindSet, 256>& TagKindsByFirstByte() {
  static const std::array<KindSet, 256> kinds = [] {
    std::array<KindSet, 256> byFirst{};
    for (std::size_t k = 0; k < kCutKindCount; ++k)
      if (CutKinds()[k].tag != nullptr) byFirst[FoldedFirstByte(CutKinds()[k].upperTag)] |= KindSet{1} << k;
    return byFirst;
  }();
  return kinds;
}

// Which tag kinds' closings ("</" + tag, white space and ">") the page
// holds, found in one scan. Cutting a kind never gives the page a closing
// it did not hold, so only these kinds need their gate tested.
std::array<bool, kCutKindCount> ClosingsHeld(std::string_view page) {
  std::array<bool, kCutKindCount> held{};
  const auto& kinds = CutKinds();
  const auto& kindsByFirstByte = TagKindsByFirstByte();
  static const RareByteFinder closingStart("</", 1);
  for (std::size_t hit = closingStart.FindIn(page); hit != RareByteFinder::npos;
       hit = closingStart.FindIn(page, hit + 2)) {
    const std::string_view name = page.substr(hit + 2);
    for (KindSet named = kindsByFirstByte[FoldedFirstByte(name)]; named != 0; named &= named - 1) {
      const auto k = static_cast<std::size_t>(std::countr_zero(named));
      const std::string& tag = *kinds[k].tag;
      if (NamesTag(name, tag) && EndsClosingTag(name, tag.size())) held[k] = true;
    }
  }
  return held;
}

// Whether the page's name holds one of the extensions of the kind's name
// gate, or the kind has none.
bool NameQualifies(std::size_t kindIndex, std::string_view name) {
  static const auto gates = [] {
    std::array<std::vector<Platform::TextFinder>, kCutKindCount> built;
    for (std::size_t k = 0; k < kCutKindCount; ++k) {
      const auto& extensions = CutKinds()[k].nameGate;
      if (extensions[0].empty()) continue;
      for (const std::string_view extension : extensions)
        if (!extension.empty()) built[k].emplace_back(extension, Platform::CaseMode::IgnoreCase);
    }
    return built;
  }();
  const auto& gate = gates[kindIndex];
  return gate.empty() ||
         std::any_of(gate.begin(), gate.end(), [&](const Platform::TextFinder& ext) { return InStr(name, ext) > 0; });
}

// `closingsStand` says that the page is still the one whose closings were
// found: no kind has been cut from it yet.
bool PassesGate(std::size_t kindIndex, const KindSearch& search, std::string_view page, std::string_view name,
                bool closingsStand) {
  const BlockKind& kind = CutKinds()[kindIndex];
  if (!NameQualifies(kindIndex, name)) return false;
  if (kind.tag != nullptr) return closingsStand || HoldsClosingTag(page, search);
  return RareByteFinder(std::string{kind.codeDelimiter, '>'}, 0).FindIn(page) != RareByteFinder::npos;
}

// A "<?" right behind an apostrophe and a "?>" right in front of one are
// quoted, not code delimiters. They wait behind stand-ins made with
// Chr(5), which the page cannot hold while the PHP kind runs: the page's own
// wait behind stand-ins of their own.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kQuotedPhpDelimiters{{
    {"'<?", "\0051"},  // Chr(5) "1"
    {"?>'", "\0052"},  // Chr(5) "2"
}};

std::string HideQuotedPhpDelimiters(std::string page) {
  for (const auto& [quoted, standIn] : kQuotedPhpDelimiters) page = ReplaceAllB(std::move(page), quoted, standIn);
  return page;
}

void RestoreQuotedPhpDelimiters(std::string& text) {
  for (const auto& [quoted, standIn] : kQuotedPhpDelimiters) text = ReplaceAllB(std::move(text), standIn, quoted);
}

// The insides of the strings of the page's server code (ServerPageStrings.h),
// in page order.
std::vector<TextStretch> ServerStringInsides(std::string_view page, std::string_view name) {
  std::vector<TextStretch> insides;
  for (const SqueezerPasses::LiteralDelimiters& string : SqueezerPasses::FindServerPageStrings(page, name))
    insides.push_back({string.opening + 1, string.closing});
  return insides;
}

// `serverStrings`: ServerStringInsides of the page.
std::string CutKind(const BlockKind& kind, const KindSearch& search, std::string page,
                    const std::vector<TextStretch>& serverStrings) {
  const Delimiters& delimiters = search.delimiters;
  const bool isPhp = kind.codeDelimiter == '?';
  // Each stand-in is shorter than what it hides. Without one, neither the
  // page nor the store can hold a stand-in: the page's own Chr(5) bytes
  // wait behind stand-ins of their own, and no cut writes one.
  const std::size_t unhiddenSize = page.size();
  if (isPhp) page = HideQuotedPhpDelimiters(std::move(page));
  const bool hidesDelimiters = page.size() != unhiddenSize;
  BlockMarks marks = FindMarks(page, search);
  // A text area's tags in a comment or a script (in a string that builds
  // one, say) are the comment's or the script's text, and a tag of any
  // kind in a string of the page's server code is the string's. When only
  // such tags stood in the page, it holds no element of the kind.
  const bool isTextarea = &kind == &CutKinds()[kTextareaKind];
  if (isTextarea || !serverStrings.empty()) {
    if (isTextarea) DropMarksInside(marks, CommentsAndScripts(page));
    DropMarksInside(marks, serverStrings);
    if (marks.openings.empty() && marks.closings.empty()) return page;
  }
  // A script tag in a comment that ends before any script closes is the
  // comment's text: a cut from it would take the markup up to a later
  // script's end for code.
  if (&kind == &CutKinds()[kScriptKind] && !marks.openings.empty())
    DropOpeningsOfTags(marks, ScriptTagsInComments(page), delimiters.LeadLength());
  // Code often holds its closing delimiter in a string; the one that ends
  // a block usually ends its line.
  if (kind.tag == nullptr && !marks.openings.empty() && marks.openings.size() != marks.closings.size())
    KeepClosingsBeforeLineEnds(marks, page, delimiters);
  page = CutBlocks(page, marks, kind, search);
  if (hidesDelimiters) {
    RestoreQuotedPhpDelimiters(page);
    RestoreQuotedPhpDelimiters(*kind.store);
  }
  return page;
}

}  // namespace

std::string Separation(std::string page, std::string_view relativePath, std::string_view pageName) {
  if (IsDamaged(page)) GlobalThings::isCorrupt = true;
  const std::string_view name = relativePath.empty() ? pageName : relativePath;
  const bool upperTagCase = HasUpperTagCase(page);
  ResetModule(upperTagCase);

  HideOwnMarkBytes(page);
  // Without the main window this raises the nil-object error, which the
  // page optimizer's handler reports.
  Platform::ControlOf<Platform::StaticText>("MainWindow", "CurrentProcessString").SetText("Analyzing the code");
  // Text of the page's own that reads as a placeholder could take a
  // block's place when the blocks are put back.
  if (FindPlaceholderStart(page) != Platform::TextFinder::npos) GlobalThings::isCorrupt = true;

  const std::array<bool, kCutKindCount> closingsHeld = ClosingsHeld(page);
  bool anyCut = false;
  // A tag written in a string of the page's ASP or JSP code is the
  // string's text. The strings are read again after a cut, which moves them.
  std::vector<TextStretch> serverStrings;
  const std::vector<TextStretch> noStrings;
  bool serverStringsRead = false;
  for (std::size_t k = 0; k < CutKinds().size(); ++k) {
    const BlockKind& kind = CutKinds()[k];
    if (kind.tag != nullptr && !closingsHeld[k]) continue;
    const KindSearch& search = SearchOf(k, upperTagCase);
    if (PassesGate(k, search, page, name, !anyCut)) {
      if (kind.tag != nullptr && !serverStringsRead) {
        serverStrings = ServerStringInsides(page, name);
        serverStringsRead = true;
      }
      page = CutKind(kind, search, std::move(page), kind.tag != nullptr ? serverStrings : noStrings);
      anyCut = true;
      serverStringsRead = false;
    }
    // Each kind is cut in one scan; the other threads take turns between kinds.
    Platform::Thread::Yield();
  }
  return page;
}

}  // namespace PrepareHandling
