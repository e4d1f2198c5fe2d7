/*
 * Reimplements block protection with plain find-and-replace loops. Separation resets Blocks, flags
 * a damaged script pattern, picks upper- or lowercase tag names and escapes the page's own mark
 * bytes. It then takes the ten kinds in kKinds order: it marks each opening and closing with
 * kFieldMark, checks that their counts match and that they alternate, and splits the page. Odd
 * fields stay in the page behind numbered placeholders, and even fields go to that kind's store.
 * Recombination walks the kinds in reverse, puts each stored piece back, turns the marked openings
 * and closings into tags, strips the marks and unescapes. It needs the Blocks that Separation
 * filled, and it empties the stores.
 */
#include "LiteralBlockProtection.h"

#include "optimizers/RawTextStretches.h"
#include "optimizers/ServerPageStrings.h"
#include "optimizers/TextOperations.h"

namespace LiteralBlockProtection {
namespace {

using namespace TextOperations;

const std::string CR = Chr(13), C5 = Chr(5), C6 = Chr(6), C7 = Chr(7);
// Marks an opening or closing being cut: a byte the tested pages never
// hold. (Chr(11), which the marking loop was written with, is a page's own
// and stays.)
const std::string kFieldMark = Chr(2);
// The page's own mark characters, and the escape byte, wait behind an
// escape byte and themselves with bit 4 set.
const std::string kEscape = Chr(14);
const std::array<std::string, 4> kOwnBytes{kEscape, C5, C6, C7};

// Example: C5 (5) waits as the escape byte followed by Chr(21), and the escape byte (14) waits as
// itself followed by Chr(30).
std::string StandInFor(const std::string& own) { return kEscape + Chr(Asc(own) + 16); }

// pageCode and storeCode end the placeholder prefixes written into the page and into the store. A
// kind's index in kKinds is its index in every Blocks array.
struct Kind {
  std::string upperTag;  // empty for PHP and ASP
  std::string pageCode, storeCode;
};

const std::array<Kind, kKindCount> kKinds{{
    {"TEXTAREA", "yzaopq", "zabpqr"},
    {"SERVER", "abcpqr", "bcdqrs"},
    {"SCRIPT", "cderst", "defstu"},
    {"APPLET", "efgtuv", "fghuvw"},
    {"STYLE", "ijkxyz", "jklyza"},
    {"PRE", "klmzab", "lmnabc"},
    {"NOOP", "mnobcd", "nopcde"},
    {"", "pqrefg", "qrsfgh"},
    {"", "stuhij", "tuvijk"},
    {"CFSCRIPT", "vwxklm", "wxylmn"},
}};
constexpr int kTextarea = 0, kScript = 2, kNoop = 6, kPhp = 7, kAsp = 8;

// Whether the marks read opening, closing, opening, closing, ...
bool Alternates(const std::string& page, const std::string& openingMark, const std::string& closingMark,
                bool ignoreCase) {
  bool expectOpening = true;
  // InStrB is 1-based and returns 0 when nothing is found, which ends the walk. Each mark must be
  // followed by the opening or closing text expected next.
  for (std::int64_t at = InStrB(page, kFieldMark); at > 0; at = InStrB(at + 1, page, kFieldMark)) {
    const std::string& expected = expectOpening ? openingMark : closingMark;
    const std::string after = Mid(page, at + 1, Len(expected));
    if (!(ignoreCase ? SameText(after, expected) : after == expected)) return false;
    expectOpening = !expectOpening;
  }
  return true;
}

void BuildFromFields(std::string& page, std::string& store, int count, const std::string& pagePrefix,
                     const std::string& storePrefix, bool ignoreCase) {
  std::string newPage, newStore;
  // Field 1 is the text before the first opening, field 2 the first block and field 3 the text
  // after its closing. So odd fields are page text and even fields are block content.
  for (int i = 1; i <= count; i += 2) newPage += pagePrefix + Str(i) + NthFieldB(page, kFieldMark, i);
  for (int i = 2; i <= count; i += 2) newStore += storePrefix + Str(i) + NthFieldB(page, kFieldMark, i);
  // Field 1 needs no placeholder, so its prefix goes. Replace is used where case is ignored,
  // ReplaceB where bytes must match.
  page = ignoreCase ? Replace(newPage, pagePrefix + "1", "") : ReplaceB(newPage, pagePrefix + "1", "");
  store = ignoreCase ? Replace(newStore, storePrefix + "2", "") : ReplaceB(newStore, storePrefix + "2", "");
}

// A text area's tags that the page's comments and scripts hold are their
// text, and so is any tag in a string of the page's server code. Where
// those lie is read once (their own tests hold them to a browser's and a
// server's reading); the tags wait behind a byte the pages here never hold
// while the loops run.
const std::string kHiddenAngle = Chr(1);

std::string HideTagsIn(const std::string& page, const std::string& tag,
                       const std::vector<PrepareHandling::TextStretch>& stretches) {
  std::string hidden = page;
  for (const PrepareHandling::TextStretch& stretch : stretches) {
    // The mark is written into the copy, but the tag name is read from the original page, so
    // earlier marks never hide later tags.
    for (std::size_t at = stretch.begin; at < stretch.end; ++at) {
      const auto named = [&](const std::string& name) { return SameText(page.substr(at + 1, name.size()), name); };
      if (page[at] == '<' && (named(tag) || named("/" + tag))) hidden[at] = kHiddenAngle[0];
    }
  }
  return hidden;
}

void MarkAndCutTags(int k, std::string& page, Blocks& blocks) {
  const std::string& tag = blocks.tags[k];
  const std::string lead = k == kScript ? CR : "";
  int openings = 0;
  // For script only openings right after a CR count. Each Replace handles one occurrence, hence
  // the loop, and only the first opening is followed by C6.
  while (InStr(page, lead + "<" + tag) > 0) {
    ++openings;
    page = Replace(page, lead + "<" + tag, lead + kFieldMark + tag + (openings == 1 ? C6 : ""));
  }
  // f1 is taken before the closings are marked: with no earlier marks it is openings + 1.
  const auto f1 = CountFields(page, kFieldMark);
  while (InStr(page, "</" + tag) > 0) page = Replace(page, "</" + tag, kFieldMark + "/" + tag + C7);
  const auto count = CountFields(page, kFieldMark);
  blocks.counts[k] = static_cast<int>(count);
  // Balanced when every opening has a closing: 2 openings give f1 = 3 and need count 5, that is 2
  // closings. The marks must also alternate.
  if (2 * f1 - 1 == count && openings >= 1 && Alternates(page, tag, "/" + tag + C7, true)) {
    blocks.balanced[k] = true;
    BuildFromFields(page, blocks.stores[k], blocks.counts[k], "<^7@q3" + kKinds[k].pageCode,
                    "<^7@q3" + kKinds[k].storeCode, true);
  } else {
    blocks.corrupt = true;
  }
  // Any marks still in the page turn back into "<". C6 and C7 stay for Recombination to strip.
  page = ReplaceAllB(page, kFieldMark, "<");
}

void CutTagKind(int k, std::string& page, Blocks& blocks, const std::string& name) {
  const std::string& tag = blocks.tags[k];
  // A kind with no "</tag>" anywhere is not cut and stays unbalanced.
  if (InStr(page, "</" + tag + ">") == 0) return;
  std::vector<PrepareHandling::TextStretch> text;
  for (const SqueezerPasses::LiteralDelimiters& string : SqueezerPasses::FindServerPageStrings(page, name))
    text.push_back({string.opening + 1, string.closing});
  if (k == kTextarea) {
    const std::vector<PrepareHandling::TextStretch> commentsAndScripts = PrepareHandling::CommentsAndScripts(page);
    text.insert(text.end(), commentsAndScripts.begin(), commentsAndScripts.end());
  }
  if (k == kScript)
    for (const std::size_t at : PrepareHandling::ScriptTagsInComments(page)) text.push_back({at, at + 1});
  if (text.empty()) {
    MarkAndCutTags(k, page, blocks);
    return;
  }
  page = HideTagsIn(page, tag, text);
  // With every tag that opens or closes an element of the kind hidden, the
  // page holds none.
  const std::string lead = k == kScript ? CR : "";
  // If hiding took every tag of the kind, nothing is cut: counts stays 0, balanced false and the
  // page is not flagged corrupt.
  if (InStr(page, lead + "<" + tag) > 0 || InStr(page, "</" + tag) > 0) MarkAndCutTags(k, page, blocks);
  page = ReplaceAllB(page, kHiddenAngle, "<");
  // Hidden angles may have been cut into the store, so they are restored there as well.
  blocks.stores[k] = ReplaceAllB(blocks.stores[k], kHiddenAngle, "<");
}

void CutCodeKind(int k, std::string& page, Blocks& blocks) {
  const bool php = k == kPhp;
  // The ASP first-opening mark is C5, and its placeholders carry C6 after the code. PHP uses C6
  // and no extra mark.
  const std::string d = php ? "?" : "%", mark = php ? C6 : C5, numberMark = php ? "" : C6;
  if (InStrB(page, d + ">") == 0) return;
  if (php) {
    // Delimiters inside apostrophes are hidden behind text that holds no delimiter, so they are
    // neither marked nor counted.
    page = ReplaceAllB(page, "'<?", "#@%*()&");
    page = ReplaceAllB(page, "?>'", "&*%$#@");
  }
  int openings = 0;
  while (InStrB(page, "<" + d) > 0) {
    ++openings;
    page = ReplaceB(page, "<" + d, kFieldMark + d + (openings == 1 ? mark : ""));
  }
  const auto f1 = CountFieldsB(page, kFieldMark);
  // The copy holds the marked openings but no marked closings, for the retry below.
  std::string copy = page;
  while (InStrB(page, d + ">") > 0) page = ReplaceB(page, d + ">", kFieldMark + mark + ">");
  auto count = CountFieldsB(page, kFieldMark);
  // On a mismatch only closings followed by CR are marked. Example: "<?php a ?> b ?>" + CR first
  // counts 4 fields against the needed 3. The retry marks only the last "?>" and counts 3.
  if (2 * f1 - 1 != count && openings >= 1) {
    while (InStrB(copy, d + ">" + CR) > 0) copy = ReplaceB(copy, d + ">" + CR, kFieldMark + mark + ">" + CR);
    count = CountFieldsB(copy, kFieldMark);
    page = copy;
  }
  if (php) {
    // The quoted delimiters come back before the split, so both page and store hold them as
    // written.
    page = ReplaceAllB(page, "#@%*()&", "'<?");
    page = ReplaceAllB(page, "&*%$#@", "?>'");
  }
  blocks.counts[k] = static_cast<int>(count);
  if (2 * f1 - 1 == count && openings >= 1 && Alternates(page, d, mark + ">", false)) {
    blocks.balanced[k] = true;
    BuildFromFields(page, blocks.stores[k], blocks.counts[k], "<^7@q3" + kKinds[k].pageCode + numberMark,
                    "<^7@q3" + kKinds[k].storeCode + numberMark, false);
  } else {
    blocks.corrupt = true;
  }
  page = ReplaceAllB(page, kFieldMark, "<");
}

}  // namespace

std::string Separation(const std::string& pageAsPassed, const std::string& relativePath, const std::string& pageName,
                       Blocks& blocks) {
  blocks = Blocks{};
  std::string page = pageAsPassed;
  // The pattern flags the page corrupt, but cutting still runs.
  const std::string damaged = "text/javascript" + Chr(34) + "><!--";
  for (const std::string& follower : {CR, Chr(9), std::string(), std::string(" ")})
    if (InStr(page, damaged + follower + "<script type") > 0) {
      blocks.corrupt = true;
      break;
    }
  const std::string name = relativePath.empty() ? pageName : relativePath;
  // Uppercase tags are used when the byte at "L>", or the fifth byte of "<TABLE", is an uppercase
  // L (76), as in "<HTML>".
  const bool upper = Asc(Mid(page, InStr(page, "L>"), 1)) == 76 || Asc(Mid(page, InStr(page, "<TABLE") + 4, 1)) == 76;
  for (int k = 0; k < kKindCount; ++k)
    blocks.tags[k] = upper ? kKinds[k].upperTag : Platform::Lowercase(kKinds[k].upperTag);
  // Escaping runs before any mark is written, so a page's own C5, C6 or C7 is never read as a
  // mark.
  for (const std::string& own : kOwnBytes) page = ReplaceAllB(page, own, StandInFor(own));
  for (int k = 0; k < kKindCount; ++k) {
    // noop runs only for names with ".htm", which also matches ".html". ASP runs for ".asp" or
    // ".jsp", so "d.htm/a.jsp" runs both.
    if (k == kNoop && InStr(name, ".htm") == 0) continue;
    if (k == kAsp && InStr(name, ".asp") == 0 && InStr(name, ".jsp") == 0) continue;
    if (k == kPhp || k == kAsp)
      CutCodeKind(k, page, blocks);
    else
      CutTagKind(k, page, blocks, name);
  }
  return page;
}

std::string Recombination(const std::string& pageIn, Blocks& blocks) {
  std::string page = pageIn;
  // Reverse order: a later kind's pieces may hold an earlier kind's placeholders. They must be
  // back in the page before that earlier kind is restored.
  for (int k = kKindCount - 1; k >= 0; --k) {
    if (!blocks.balanced[k]) continue;
    const bool tagKind = k != kPhp && k != kAsp;
    const std::string t = tagKind ? blocks.tags[k] : (k == kPhp ? "?" : "%");
    const std::string numberMark = k == kAsp ? C6 : "";
    const std::string firstMark = k == kAsp ? C5 : C6;
    const std::string closeMark = tagKind ? "/" + t + C7 : firstMark + ">";
    const std::string closing = tagKind ? "</" + t : t + ">";
    for (int i = 3; i <= blocks.counts[k]; i += 2) {
      const int n = (i - 1) / 2;
      std::string piece = NthField(blocks.stores[k], "<^7@q3" + kKinds[k].storeCode, n);
      const std::string leading = numberMark + Str(2 * n) + t;
      // Piece 1 starts with the tag and its first-opening mark, which is turned back below. Later
      // pieces start with their number and tag, for example "4script", which becomes "<script".
      if (n >= 2 && (tagKind ? SameText(Left(piece, Len(leading)), leading) : Left(piece, Len(leading)) == leading))
        piece = "<" + t + Mid(piece, Len(leading) + 1);
      const std::string placeholder = "<^7@q3" + kKinds[k].pageCode + numberMark + Str(i);
      page = tagKind ? Replace(page, placeholder, piece) : ReplaceB(page, placeholder, piece);
    }
    // For PHP this gives "?"+C6 to "<?", for ASP "%"+C5 to "<%", and for tag kinds tag+C6 to
    // "<"+tag.
    page = tagKind ? Replace(page, t + firstMark, "<" + t) : ReplaceB(page, t + firstMark, "<" + t);
    page = tagKind ? ReplaceAll(page, closeMark, closing) : ReplaceAllB(page, closeMark, closing);
    // A "<" left right before a closing collapses into it.
    if (tagKind) page = ReplaceAll(page, "<</" + t, "</" + t);
  }
  for (const std::string& mark : {C5, C6, C7}) page = ReplaceAllB(page, mark, "");
  // Reverse order restores the escape byte last. A page holding the escape byte followed by
  // Chr(21) then comes back as those two bytes, not as C5.
  for (auto own = kOwnBytes.rbegin(); own != kOwnBytes.rend(); ++own) page = ReplaceAllB(page, StandInFor(*own), *own);
  for (auto& store : blocks.stores) store.clear();
  return page;
}

}  // namespace LiteralBlockProtection
