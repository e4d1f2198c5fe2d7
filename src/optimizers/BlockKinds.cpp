/*
 * Holds the table of block kinds that pages are cut into, and builds each kind's delimiters and
 * placeholder prefixes. A kind with a tag gets tag delimiters matched ignoring case. PHP and ASP
 * have no tag and get delimiters built from one code byte, matched exactly. Placeholders are a
 * fixed start followed by a kind's page or store code. The lookups here find them by searching for
 * the start, then checking the code against the cut kinds in table order.
 */
#include "optimizers/BlockKinds.h"

#include <algorithm>
#include <cstring>

#include "optimizers/PrepareHandling.h"
#include "optimizers/RareByteFinder.h"
#include "platform/text/Strings.h"

namespace PrepareHandling {
namespace {

Delimiters TagDelimiters(const std::string& tag, std::string_view lead) {
  return {Platform::CaseMode::IgnoreCase,
          std::string(lead) + "<" + tag,
          tag,
          std::string(1, kFirstMark),
          "</" + tag,
          "/" + tag + kClosingTagMark,
          ""};
}

Delimiters CodeDelimiters(char delimiter, char mark, std::string_view numberMark) {
  // For the delimiter '%', this gives "<%" as the opening and "%>" as the closing. The mark byte
  // takes the delimiter's place before ">".
  return {Platform::CaseMode::Exact,   std::string{'<', delimiter}, std::string(1, delimiter), std::string(1, mark),
          std::string{delimiter, '>'}, std::string{mark, '>'},      std::string(numberMark)};
}

}  // namespace

void DeleteMarkCharacters(std::string& text) {
  // The text is rewritten only when at least one mark byte is present; most texts are left
  // untouched.
  const bool holdsMarks = std::any_of(kMarkCharacters.begin(), kMarkCharacters.end(), [&](char mark) {
    return std::memchr(text.data(), mark, text.size()) != nullptr;
  });
  if (holdsMarks) std::erase_if(text, [](char c) { return kMarkCharacters.find(c) != std::string_view::npos; });
}

// The placeholder start's first bytes, which no letter case changes.
constexpr std::size_t kCaselessLength = 4;  // "<^7@"

std::size_t FindPlaceholderStart(std::string_view text, std::size_t from) {
  static const RareByteFinder caseless(kPlaceholderStart.substr(0, kCaselessLength), 1);
  const std::string_view rest = kPlaceholderStart.substr(kCaselessLength);
  // A hit whose remaining bytes differ resumes one byte later, so a start that overlaps a failed
  // one is still found.
  for (std::size_t hit = caseless.FindIn(text, from); hit != Platform::TextFinder::npos;
       hit = caseless.FindIn(text, hit + 1)) {
    // Only the bytes after the caseless ones are compared ignoring case.
    if (Platform::SameText(text.substr(hit + kCaselessLength, rest.size()), rest)) return hit;
  }
  return Platform::TextFinder::npos;
}

std::size_t FindStorePlaceholder(std::string_view store, std::size_t from) {
  for (std::size_t hit = FindPlaceholderStart(store, from); hit != Platform::TextFinder::npos;
       hit = FindPlaceholderStart(store, hit + 1)) {
    const std::string_view code = store.substr(hit + kPlaceholderStart.size(), kKindCodeLength);
    // Store codes are compared exactly, and only those of the cut kinds count, so the object kind
    // never matches.
    for (const BlockKind& kind : CutKinds())
      if (code == kind.storeCode) return hit;
  }
  return Platform::TextFinder::npos;
}

std::string_view PlaceholderTagAt(std::string_view page, std::size_t at) {
  const std::string_view text = page.substr(at);
  // Asked at every tag: most differ in the bytes compared as they stand.
  if (!text.starts_with(kPlaceholderStart.substr(0, kCaselessLength)) ||
      !Platform::SameText(text.substr(0, kPlaceholderStart.size()), kPlaceholderStart))
    return {};
  const std::string_view code = text.substr(kPlaceholderStart.size(), kKindCodeLength);
  for (const BlockKind& kind : CutKinds())
    if (Platform::SameText(code, kind.pageCode)) return kind.upperTag;
  return {};
}

const std::array<BlockKind, kCutKindCount>& CutKinds() {
  // Built once, on the first call. Lookups return the first kind whose code matches, so the order
  // decides any tie. PHP and ASP have no tag pointer and use their code byte and mark instead.
  static const std::array<BlockKind, kCutKindCount> kinds{{
      {"yzaopq", "zabpqr", &txaStr, &cntTxa, &TextareaTagsBalanced, &tag9, "TEXTAREA", "", 0, 0, "", {}},
      {"abcpqr", "bcdqrs", &serStr, &cntSer, &ServerTagsBalanced, &tag1, "SERVER", "", 0, 0, "", {}},
      {"cderst", "defstu", &scrStr, &cntScr, &ScriptTagsBalanced, &tag2, "SCRIPT", "\r", 0, 0, "", {}},
      {"efgtuv", "fghuvw", &appStr, &cntApp, &AppletTagsBalanced, &tag3, "APPLET", "", 0, 0, "", {}},
      {"ijkxyz", "jklyza", &styStr, &cntSty, &StyleTagsBalanced, &tag5, "STYLE", "", 0, 0, "", {}},
      {"klmzab", "lmnabc", &preStr, &cntPre, &PreTagsBalanced, &tag6, "PRE", "", 0, 0, "", {}},
      {"mnobcd", "nopcde", &nooStr, &cntNoo, &NoopTagsBalanced, &tag7, "NOOP", "", 0, 0, "", {".htm"}},
      {"pqrefg", "qrsfgh", &phpStr, &cntPhp, &PhpTagsBalanced, nullptr, "", "", '?', kFirstMark, "", {}},
      {"stuhij",
       "tuvijk",
       &aspStr,
       &cntAsp,
       &AspTagsBalanced,
       nullptr,
       "",
       "",
       '%',
       kAspMark,
       "\x06",
       {".asp", ".jsp"}},
      {"vwxklm", "wxylmn", &CFscrStr, &cntCFScr, &CFScriptTagsBalanced, &tag8, "CFSCRIPT", "", 0, 0, "", {}},
  }};
  return kinds;
}

const BlockKind& ObjectKind() {
  // Kept out of CutKinds, so the placeholder lookups never report it. Its codes are empty.
  static const BlockKind object{"", "", &objStr, &cntObj, &ObjectTagsBalanced, &tag4, "OBJECT", "", 0, 0, "", {}};
  return object;
}

Delimiters DelimitersOf(const BlockKind& kind) {
  // The tag string is read at call time, so a change to it shows in delimiters built afterwards.
  if (kind.tag != nullptr) return TagDelimiters(*kind.tag, kind.openingLead);
  return CodeDelimiters(kind.codeDelimiter, kind.codeMark, kind.numberMark);
}

std::string PagePlaceholderPrefix(const BlockKind& kind, const Delimiters& delimiters) {
  // The page and store prefixes differ only in the kind's code, so a lookup by store code never
  // takes a page placeholder.
  return std::string(kPlaceholderStart).append(kind.pageCode).append(delimiters.numberMark);
}

std::string StorePlaceholderPrefix(const BlockKind& kind, const Delimiters& delimiters) {
  return std::string(kPlaceholderStart).append(kind.storeCode).append(delimiters.numberMark);
}

}  // namespace PrepareHandling
