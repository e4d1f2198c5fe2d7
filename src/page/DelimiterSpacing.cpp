#include "page/DelimiterSpacing.h"

#include "optimizers/RawTextStretches.h"
#include "optimizers/ServerCodeStrings.h"
#include "optimizers/ServerPageStrings.h"
#include "optimizers/VBScriptLiterals.h"
#include "page/ElementStretches.h"
#include "page/HtmlBytes.h"
#include "page/PageNameTests.h"
#include "page/PhpFileBlocks.h"
#include "page/TagReading.h"
#include "platform/text/AnyTextFinder.h"
#include "platform/text/Strings.h"
#include "platform/text/TextFinder.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace OptimizeModule {
namespace {

struct Row {
  std::string_view find;
  std::string_view replacement;
};

constexpr std::string_view kPhpOpener = "<?php";
constexpr std::string_view kInstructionEndRow = "?> \r";

// Whether the "?>" at `end` closes PHP code: the "<?" before it opens PHP
// ("<?php", "<?=", or "<?" and white space, the short form) rather than an
// XML declaration or another processing instruction. PHP swallows the line
// end right after its "?>", so there the blank before it is output, and
// taking it away would join what PHP writes to the next line.
bool ClosesPhpCode(std::string_view text, std::size_t end) {
  const std::size_t open = text.rfind("<?", end);
  return open != std::string_view::npos && OpensPhpCode(text.substr(open));
}

// "?> " + CR becomes "?>" + CR where the "?>" closes no PHP code.
std::string SettleInstructionEnds(std::string text) {
  std::string result;
  std::size_t done = 0;
  for (std::size_t at = text.find(kInstructionEndRow); at != std::string::npos;
       at = text.find(kInstructionEndRow, at + kInstructionEndRow.size())) {
    if (ClosesPhpCode(text, at)) continue;
    result.append(text, done, at + 2 - done);
    done = at + 3;
  }
  if (done == 0) return text;
  return result.append(text, done);
}

// Each row is its own scan, in this order, before the script tag rows: a
// later row may match what an earlier one wrote ("//" + TAB + "<script"
// becomes "// <script", and then a line break before the tag).
constexpr std::array<Row, 4> kServerAndCommentRows = {{
    {kInstructionEndRow, "?>\r"},
    {"//\t", "// "},
    {"#\t", "# "},
    {"%> \r", "%>\r"},
}};

// "<?php" (in any letter case) and the rows' texts: the PHP opener rows
// and the server and comment rows write only where one of them stands. The
// row texts have no letters, so ignoring case finds them exactly where
// they stand.
std::vector<std::string> RowTexts() {
  std::vector<std::string> texts{std::string(kPhpOpener)};
  for (const Row& row : kServerAndCommentRows) texts.emplace_back(row.find);
  return texts;
}

Platform::AnyTextFinder AnyTextOf(const std::vector<std::string>& texts) {
  const std::vector<std::string_view> finds(texts.begin(), texts.end());
  return Platform::AnyTextFinder(finds, Platform::CaseMode::IgnoreCase);
}

// Most stretches hold none of the rows' texts, which one walk tells.
std::string ReplacePhpServerAndCommentRows(std::string text) {
  static const Platform::AnyTextFinder rowTexts = AnyTextOf(RowTexts());
  if (!rowTexts.FoundIn(text)) return text;
  // The PHP openers are matched in any letter case and written "<?php".
  static const Platform::TextFinder phpOpener(kPhpOpener, Platform::CaseMode::IgnoreCase);
  if (phpOpener.FoundIn(text)) {
    text = Platform::ReplaceAll(std::move(text), "<?php\t", "<?php\r");
    text = Platform::ReplaceAll(std::move(text), "<?php \r", "<?php\r");
  }
  for (const Row& row : kServerAndCommentRows)
    text = row.find == kInstructionEndRow ? SettleInstructionEnds(std::move(text))
                                          : Platform::ReplaceAllB(std::move(text), row.find, row.replacement);
  return text;
}

bool IsScriptTagSpelling(std::string_view text, std::size_t at) {
  const std::string_view tag = text.substr(at, 7);
  return tag == "<script" || tag == "<SCRIPT";
}

// The rows that start a line at a script tag written "<script" or
// "<SCRIPT", one after the other: TAB + tag to CR + tag, blank + tag to
// CR + tag (not in a script file), ">" + tag to ">" + CR + tag. Each row
// looks only at the byte right before such a tag, and none writes a byte
// that another row looks for there, so one walk over the tags does what
// the six replace-alls do.
std::string BreakBeforeScriptTags(std::string text, bool keepBlank) {
  static const Platform::TextFinder tags("<script", Platform::CaseMode::IgnoreCase);
  std::string result;
  std::size_t copied = 0;
  for (std::size_t at = tags.FindIn(text, 1); at != Platform::TextFinder::npos; at = tags.FindIn(text, at + 7)) {
    if (!IsScriptTagSpelling(text, at)) continue;
    char& before = text[at - 1];
    if (before == '\t' || (before == ' ' && !keepBlank)) {
      before = '\r';
    } else if (before == '>') {
      result.append(text, copied, at - copied).push_back('\r');
      copied = at;
    }
  }
  if (result.empty()) return text;
  return result.append(text, copied);
}

// A text that begins with a script tag in either letter case gets a CR
// before the first tag written exactly as `spelling`.
std::string BreakBeforeLeadingScript(std::string text, std::string_view spelling) {
  if (!Platform::SameText(std::string_view(text).substr(0, spelling.size()), spelling)) return text;
  return Platform::ReplaceB(text, spelling, "\r" + std::string(spelling));
}

// What one walk told of the text: whether it may hold a row's text
// besides the script tags.
struct TextTraits {
  bool mayHoldRowText;
};

TextTraits TraitsOf(std::string_view text) {
  static const Platform::AnyTextFinder rowTexts = AnyTextOf(RowTexts());
  return {rowTexts.FoundIn(text)};
}

// The rows over the whole text. The text of pre and textarea elements (and
// of the other elements shown as written) waits behind stand-ins meanwhile
// (ShownAsWrittenText.h), so it keeps every byte; a script or style-sheet
// file holds none.
std::string PrepareText(std::string text, bool isScriptFile, const TextTraits& traits) {
  if (traits.mayHoldRowText) text = ReplacePhpServerAndCommentRows(std::move(text));
  text = BreakBeforeScriptTags(std::move(text), isScriptFile);
  text = BreakBeforeLeadingScript(std::move(text), "<script");
  text = BreakBeforeLeadingScript(std::move(text), "<SCRIPT");
  if (isScriptFile) text = Platform::ReplaceAllB(std::move(text), "var\t", "var ");
  return text;
}

bool HoldsServerCode(std::string_view text) {
  static const Platform::TextFinder serverCode("<?", Platform::CaseMode::Exact);
  return serverCode.FoundIn(text);
}

// A file of code alone, without markup: a script or a style sheet by its
// name, or JSON, whose strings are a script's.
bool IsCodeFile(std::string_view name) { return EndsInCodeExtension(name) || EndsInExtension(name, ".json"); }

// Whether a row could change what the code says: only where one of the
// rows' texts or a script tag stands in the code. Most pages hold neither
// in their scripts, which a walk over the scripts tells without reading
// their literals.
bool RowsMayReachCodeData(std::string_view text, std::string_view name, bool isScriptFile, const TextTraits& traits) {
  static const Platform::TextFinder scriptTag("<script", Platform::CaseMode::IgnoreCase),
      varTab("var\t", Platform::CaseMode::Exact);
  if (traits.mayHoldRowText || (isScriptFile && varTab.FoundIn(text))) return true;
  // A PHP file's markup holds its blocks' stand-ins (PhpFileBlocks.h): it is
  // read as any page's.
  if (IsCodeFile(name)) return scriptTag.FoundIn(text);
  return HoldsServerCode(text) || !SqueezerPasses::FindServerPageStrings(text, name).empty() ||
         ElementsHold(text, kCodeElements[0], scriptTag) || ElementsHold(text, kCodeElements[1], scriptTag);
}

// A comment's text is data to the rows as a literal's is: a line break
// before a "<script" in a "//" comment would put the rest of its line out
// of the comment. The byte right behind the marker stays in sight, as a
// literal's quote does, since the rows settle the blank there ("//" + TAB).
std::vector<SqueezerPasses::LiteralDelimiters> WithCommentTexts(
    std::vector<SqueezerPasses::LiteralDelimiters> literals, const std::vector<SqueezerPasses::CommentSpan>& comments) {
  std::vector<SqueezerPasses::LiteralDelimiters> texts;
  texts.reserve(comments.size());
  for (const auto& comment : comments)
    if (comment.textEnd > comment.textBegin + 1) texts.push_back({comment.textBegin, comment.textEnd});
  return SqueezerPasses::JoinLiterals(std::move(literals), texts);
}

// Whether a quoted attribute value holds a text that a row would change:
// such a value is data and stays as written, as a browser reads no tag and
// a script no line break there ("alert('a <script> tag')").
bool HoldsRowOrScriptTag(std::string_view value) {
  static const Platform::AnyTextFinder texts = [] {
    std::vector<std::string> found = RowTexts();
    found.emplace_back("<script");
    return AnyTextOf(found);
  }();
  return texts.FoundIn(value);
}

// Whether the quote at `quote` may open a value: an "=" stands before it,
// white space aside.
bool FollowsEquals(std::string_view text, std::size_t quote) {
  while (quote > 0 && IsHtmlWhiteSpace(text[quote - 1])) --quote;
  return quote > 0 && text[quote - 1] == '=';
}

// Whether a "<script" may stand in a quoted attribute value. A value holds
// no quote of its own kind, so its opening quote is the last quote of that
// kind before the tag, and it follows an "=". Most pages' script tags have
// neither kind's last quote so placed. The quotes are looked for back to
// the tag before only, so the page is read once.
bool ScriptTagMayStandInValue(std::string_view text) {
  static const Platform::TextFinder scriptTag("<script", Platform::CaseMode::IgnoreCase);
  std::size_t read = 0, lastDouble = std::string_view::npos, lastSingle = std::string_view::npos;
  for (std::size_t at = scriptTag.FindIn(text); at != Platform::TextFinder::npos; at = scriptTag.FindIn(text, at + 1)) {
    const auto lastIn = [&](char quote, std::size_t last) {
      const void* found = memrchr(text.data() + read, quote, at - read);
      return found == nullptr ? last : static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
    };
    lastDouble = lastIn('"', lastDouble);
    lastSingle = lastIn('\'', lastSingle);
    read = at;
    if ((lastDouble != std::string_view::npos && FollowsEquals(text, lastDouble)) ||
        (lastSingle != std::string_view::npos && FollowsEquals(text, lastSingle)))
      return true;
  }
  return false;
}

// The quoted attribute values of a page's tags that hold a row's text, each
// from its opening quote to its closing one (or the text's end).
std::vector<SqueezerPasses::LiteralDelimiters> ValuesHoldingRowTexts(std::string_view text, const TextTraits& traits) {
  std::vector<SqueezerPasses::LiteralDelimiters> values;
  if (!traits.mayHoldRowText && !ScriptTagMayStandInValue(text)) return values;
  for (const ValueStretch& value : PickedAttributeValues(text, HoldsRowOrScriptTag))
    values.push_back({value.begin - 1, value.end});
  return values;
}

// What stays as written in a page's markup, where a browser reads no tag:
// the quoted attribute values that hold a row's text or a script tag, and
// each script tag that a comment holds (RawTextStretches.h), which gets no
// line break to be cut from. A code file has no markup.
std::vector<SqueezerPasses::LiteralDelimiters> MarkupKeptAsWritten(std::string_view text, std::string_view name,
                                                                   const TextTraits& traits) {
  if (IsCodeFile(name)) return {};
  std::vector<SqueezerPasses::LiteralDelimiters> kept = ValuesHoldingRowTexts(text, traits);
  std::vector<SqueezerPasses::LiteralDelimiters> commentTags;
  for (const std::size_t tag : PrepareHandling::ScriptTagsInComments(text))
    commentTags.push_back({tag - 1, tag + std::string_view("<script").size()});
  return commentTags.empty() ? kept : SqueezerPasses::JoinLiterals(std::move(kept), commentTags);
}

// `reading` with the insides of those of `stretches` that hold a "<script"
// blanked out, at the same offsets: such a tag, in an attribute value or a
// style sheet's string, opens no element to the readings that follow.
// `blanked` holds the text when one is blanked.
std::string_view WithScriptTagsBlanked(std::string_view reading,
                                       const std::vector<SqueezerPasses::LiteralDelimiters>& stretches,
                                       std::string& blanked) {
  static const Platform::TextFinder scriptTag("<script", Platform::CaseMode::IgnoreCase);
  for (const auto& stretch : stretches) {
    const std::size_t begin = stretch.opening + 1;
    if (!scriptTag.FoundIn(reading.substr(begin, stretch.closing - begin))) continue;
    if (blanked.empty()) blanked.assign(reading);
    std::fill(blanked.begin() + static_cast<std::ptrdiff_t>(begin),
              blanked.begin() + static_cast<std::ptrdiff_t>(stretch.closing), 'x');
  }
  return blanked.empty() ? reading : std::string_view(blanked);
}

// What HideCodeData hides, `values` the markup to keep as written. A PHP
// file's markup is read as a page's is, around its code blocks.
std::vector<SqueezerPasses::LiteralDelimiters> CodeData(std::string_view text, std::string_view name,
                                                        std::vector<SqueezerPasses::LiteralDelimiters> values) {
  using namespace SqueezerPasses;
  if (!IsCodeFile(name)) {
    std::string valuesBlanked, stringsBlanked;
    std::string_view reading = WithScriptTagsBlanked(text, values, valuesBlanked);
    std::vector<LiteralDelimiters> styleStrings = FindStyleElementStrings(reading);
    reading = WithScriptTagsBlanked(reading, styleStrings, stringsBlanked);
    std::vector<LiteralDelimiters> pageData =
        JoinLiterals(WithServerPageStrings(JoinLiterals(FindScriptData(reading), styleStrings), reading, name), values);
    if (!HoldsServerCode(reading)) return pageData;
    ServerCodeLayout server = ScanServerCode(reading, ServerCodeStart::InMarkup);
    return JoinLiterals(WithCommentTexts(std::move(server.strings), server.comments), pageData);
  }
  const bool styleSheet = EndsInExtension(name, ".css"), vbScript = EndsInExtension(name, ".vbs");
  std::vector<CommentSpan> comments;
  std::vector<LiteralDelimiters> literals = styleSheet ? FindStyleSheetStrings(text, &comments)
                                            : vbScript ? FindVBScriptStrings(text, &comments)
                                                       : FindScriptLiterals(text, &comments);
  return WithCommentTexts(std::move(literals), comments);
}

}  // namespace

SqueezerPasses::ProtectedCode HideCodeData(std::string_view text, std::string_view name) {
  return SqueezerPasses::ProtectLiterals(text, CodeData(text, name, MarkupKeptAsWritten(text, name, TraitsOf(text))));
}

std::string PrepareCodeDelimiters(std::string text, std::string_view name) {
  static const Platform::TextFinder scriptExtension(".js", Platform::CaseMode::IgnoreCase);
  const bool isScriptFile = Platform::InStr(name, scriptExtension) != 0;
  // A literal of the code, the text of a data script and an attribute value
  // keep their bytes: in a string, "//" + TAB is the string's own, and a
  // line break before a "<script" there would end the string.
  const TextTraits traits = TraitsOf(text);
  std::vector<SqueezerPasses::LiteralDelimiters> kept = MarkupKeptAsWritten(text, name, traits);
  if (kept.empty() && !RowsMayReachCodeData(text, name, isScriptFile, traits))
    return PrepareText(std::move(text), isScriptFile, traits);
  SqueezerPasses::ProtectedCode hidden = SqueezerPasses::ProtectLiterals(text, CodeData(text, name, std::move(kept)));
  if (hidden.literals.empty()) return PrepareText(std::move(text), isScriptFile, traits);
  // Hiding takes bytes away, never a row's text or an element.
  std::string prepared = PrepareText(std::move(hidden.code), isScriptFile, traits);
  return SqueezerPasses::RestoreLiterals(prepared, hidden.literals);
}

}  // namespace OptimizeModule
