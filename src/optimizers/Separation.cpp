#include <algorithm>
#include <array>

#include "core/GlobalThings.h"
#include "optimizers/BlockCut.h"
#include "optimizers/BlockKinds.h"
#include "optimizers/PrepareHandling.h"
#include "optimizers/TextOperations.h"

namespace PrepareHandling {
namespace {

using namespace TextOperations;

// Pages that an earlier optimizing run broke in a known way.
bool IsDamaged(std::string_view page) {
  static const std::string damaged = "text/javascript\"><!--";
  static const std::array<std::string, 4> followers{"\r<script type", "\t<script type", "<script type",
                                                    " <script type"};
  for (const auto& follower : followers)
    if (InStr(page, damaged + follower) > 0) return true;
  return false;
}

// The case in which cut tags are written back: upper when the page's first
// "L>" or, failing that, its first "<TABLE" has an upper-case L.
bool HasUpperTagCase(std::string_view page) {
  constexpr int kUpperL = 76;
  if (Asc(Mid(page, InStr(page, "L>"), 1)) == kUpperL) return true;
  return Asc(Mid(page, InStr(page, "<TABLE") + 4, 1)) == kUpperL;
}

void ResetModule(bool upperTagCase) {
  for (const BlockKind* kind : {&CutKinds()[kServer], &CutKinds()[kScript], &CutKinds()[kApplet],
                                &CutKinds()[kStyle], &CutKinds()[kPre], &CutKinds()[kNoop], &CutKinds()[kPhp],
                                &CutKinds()[kAsp], &CutKinds()[kCFScript], &ObjectKind()}) {
    kind->store->clear();
    *kind->count = 0;
    *kind->balanced = false;
    if (kind->tag != nullptr) *kind->tag = upperTagCase ? std::string(kind->upperTag) : Platform::Lowercase(kind->upperTag);
  }
}

bool PassesGate(const BlockKind& kind, std::string_view page, std::string_view name) {
  const auto& extensions = kind.nameGate;
  const bool nameQualifies = extensions[0].empty() || std::any_of(extensions.begin(), extensions.end(), [&](auto ext) {
    return !ext.empty() && InStr(name, ext) > 0;
  });
  if (!nameQualifies) return false;
  if (kind.tag != nullptr) return InStr(page, "</" + *kind.tag + ">") > 0;
  return InStrB(page, std::string{kind.codeDelimiter, '>'}) > 0;
}

// A "<?" right behind an apostrophe and a "?>" right in front of one are
// quoted, not code delimiters. They wait behind stand-ins made with
// Chr(5), which the page cannot hold while the PHP kind runs.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kQuotedPhpDelimiters{{
    {"'<?", "\x05" "1"},
    {"?>'", "\x05" "2"},
}};

std::string HideQuotedPhpDelimiters(std::string page) {
  for (const auto& [quoted, standIn] : kQuotedPhpDelimiters) page = ReplaceAllB(page, quoted, standIn);
  return page;
}

void RestoreQuotedPhpDelimiters(std::string& text) {
  for (const auto& [quoted, standIn] : kQuotedPhpDelimiters) text = ReplaceAllB(text, standIn, quoted);
}

std::string CutKind(const BlockKind& kind, std::string page) {
  const Delimiters delimiters = DelimitersOf(kind);
  const bool isPhp = kind.codeDelimiter == '?';
  if (isPhp) page = HideQuotedPhpDelimiters(std::move(page));
  BlockMarks marks = FindMarks(page, delimiters);
  // Code often holds its closing delimiter in a string; the one that ends
  // a block usually ends its line.
  if (kind.tag == nullptr && !marks.openings.empty() && marks.openings.size() != marks.closings.size())
    KeepClosingsBeforeLineEnds(marks, page, delimiters);
  page = CutBlocks(page, marks, kind, delimiters);
  if (isPhp) {
    RestoreQuotedPhpDelimiters(page);
    RestoreQuotedPhpDelimiters(*kind.store);
  }
  return page;
}

}  // namespace

std::string Separation(std::string_view pageAsPassed, std::string_view relativePath, std::string_view pageName) {
  if (IsDamaged(pageAsPassed)) GlobalThings::isCorrupt = true;
  const std::string_view name = relativePath.empty() ? pageName : relativePath;
  ResetModule(HasUpperTagCase(pageAsPassed));

  std::string page(pageAsPassed);
  DeleteMarkCharacters(page);
  // Text of the page's own that reads as a placeholder could take a
  // block's place when the blocks are put back.
  if (InStr(page, kPlaceholderStart) > 0) GlobalThings::isCorrupt = true;

  for (const BlockKind& kind : CutKinds())
    if (PassesGate(kind, page, name)) page = CutKind(kind, std::move(page));
  return page;
}

}  // namespace PrepareHandling
