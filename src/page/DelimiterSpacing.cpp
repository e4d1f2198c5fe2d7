#include "page/DelimiterSpacing.h"

#include "optimizers/ServerCodeStrings.h"
#include "optimizers/ServerPageStrings.h"
#include "optimizers/VBScriptLiterals.h"
#include "page/ElementStretches.h"
#include "page/PageNameTests.h"
#include "platform/text/AnyTextFinder.h"
#include "platform/text/Strings.h"
#include "platform/text/TextFinder.h"

#include <algorithm>
#include <array>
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

// Each row is its own scan, in this order, before the script tag rows: a
// later row may match what an earlier one wrote ("//" + TAB + "<script"
// becomes "// <script", and then a line break before the tag).
constexpr std::array<Row, 4> kServerAndCommentRows = {{
    {"?> \r", "?>\r"},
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
  for (const Row& row : kServerAndCommentRows) text = Platform::ReplaceAllB(std::move(text), row.find, row.replacement);
  return text;
}

// Whether the text may open a pre or textarea element or hold a row's
// text: a text that does neither is one stretch that only the script tag
// rows can change, which one walk tells.
bool MayHoldElementOrRowText(std::string_view text) {
  static const Platform::AnyTextFinder elementOrRowTexts = [] {
    std::vector<std::string> texts = RowTexts();
    for (const std::string_view element : kShownAsWritten) texts.push_back("<" + std::string(element));
    return AnyTextOf(texts);
  }();
  return elementOrRowTexts.FoundIn(text);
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
// the six replace-alls do. `followsTag` says that a ">" stands right
// before the text.
std::string BreakBeforeScriptTags(std::string text, bool keepBlank, bool followsTag) {
  static const Platform::TextFinder tags("<script", Platform::CaseMode::IgnoreCase);
  std::string result;
  if (followsTag && IsScriptTagSpelling(text, 0)) result.push_back('\r');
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

// The rows over one stretch of the text outside pre and textarea elements;
// without `mayHoldRowTexts` the stretch is known to hold none of the rows'
// texts.
std::string PrepareStretch(std::string text, bool isScriptFile, bool followsTag, bool mayHoldRowTexts = true) {
  if (mayHoldRowTexts) text = ReplacePhpServerAndCommentRows(std::move(text));
  text = BreakBeforeScriptTags(std::move(text), isScriptFile, followsTag);
  if (!followsTag) {
    text = BreakBeforeLeadingScript(std::move(text), "<script");
    text = BreakBeforeLeadingScript(std::move(text), "<SCRIPT");
  }
  if (isScriptFile) text = Platform::ReplaceAllB(std::move(text), "var\t", "var ");
  return text;
}

// What one walk told of the text: whether it may hold a pre or textarea
// element, or a row's text besides the script tags.
struct TextTraits {
  bool mayHoldElementOrRowText, mayHoldRowText;
};

TextTraits TraitsOf(std::string_view text) {
  static const Platform::AnyTextFinder rowTexts = AnyTextOf(RowTexts());
  const bool mayHoldElementOrRowText = MayHoldElementOrRowText(text);
  return {mayHoldElementOrRowText, mayHoldElementOrRowText && rowTexts.FoundIn(text)};
}

// The rows over the whole text: over the stretches outside pre and textarea
// elements, whose text keeps every byte. The stretches come in text order,
// and each after the first follows an element's closing ">". A page
// without such elements is one stretch, changed where it lies.
std::string PrepareText(std::string text, bool isScriptFile, const TextTraits& traits) {
  if (!traits.mayHoldElementOrRowText || !HoldsElement(text, kShownAsWritten))
    return PrepareStretch(std::move(text), isScriptFile, false, traits.mayHoldElementOrRowText);
  bool firstStretch = true;
  return ChangeOutsideElements(text, kShownAsWritten, [&](std::string_view stretch, char /*next*/) {
    const bool followsTag = !firstStretch;
    firstStretch = false;
    return PrepareStretch(std::string(stretch), isScriptFile, followsTag);
  });
}

bool HoldsServerCode(std::string_view text) {
  static const Platform::TextFinder serverCode("<?", Platform::CaseMode::Exact);
  return serverCode.FoundIn(text);
}

// Whether a row could change what the code says: only where one of the
// rows' texts or a script tag stands in the code. Most pages hold neither
// in their scripts, which a walk over the scripts tells without reading
// their literals.
bool RowsMayReachCodeData(std::string_view text, std::string_view name, bool isScriptFile, const TextTraits& traits) {
  static const Platform::TextFinder scriptTag("<script", Platform::CaseMode::IgnoreCase),
      varTab("var\t", Platform::CaseMode::Exact);
  if (traits.mayHoldRowText || (isScriptFile && varTab.FoundIn(text))) return true;
  if (EndsInCodeExtension(name)) return scriptTag.FoundIn(text);
  return HoldsServerCode(text) || !SqueezerPasses::FindServerPageStrings(text, name).empty() ||
         ScriptElementsHold(text, scriptTag);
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

}  // namespace

SqueezerPasses::ProtectedCode HideCodeData(std::string_view text, std::string_view name) {
  using namespace SqueezerPasses;
  // A PHP file's markup holds its blocks' stand-ins alone (PhpFileBlocks.h):
  // it is read as any page.
  if (!EndsInCodeExtension(name)) {
    std::vector<LiteralDelimiters> pageData = WithServerPageStrings(FindScriptData(text), text, name);
    if (!HoldsServerCode(text)) return ProtectLiterals(text, pageData);
    ServerCodeLayout server = ScanServerCode(text, ServerCodeStart::InMarkup);
    std::vector<LiteralDelimiters> serverData = WithCommentTexts(std::move(server.strings), server.comments);
    return ProtectLiterals(text, JoinLiterals(std::move(serverData), pageData));
  }
  const auto endsIn = [name](std::string_view extension) {
    return name.size() >= extension.size() &&
           Platform::SameText(name.substr(name.size() - extension.size()), extension);
  };
  const bool styleSheet = endsIn(".css"), vbScript = endsIn(".vbs");
  std::vector<CommentSpan> comments;
  std::vector<LiteralDelimiters> literals = styleSheet ? FindStyleSheetStrings(text, &comments)
                                            : vbScript ? FindVBScriptStrings(text, &comments)
                                                       : FindScriptLiterals(text, &comments);
  return ProtectLiterals(text, WithCommentTexts(std::move(literals), comments));
}

std::string PrepareCodeDelimiters(std::string text, std::string_view name) {
  static const Platform::TextFinder scriptExtension(".js", Platform::CaseMode::IgnoreCase);
  const bool isScriptFile = Platform::InStr(name, scriptExtension) != 0;
  // A literal of the code and the text of a data script keep their bytes:
  // in a string, "//" + TAB is the string's own, and a line break before a
  // "<script" there would end the string.
  const TextTraits traits = TraitsOf(text);
  if (!RowsMayReachCodeData(text, name, isScriptFile, traits))
    return PrepareText(std::move(text), isScriptFile, traits);
  SqueezerPasses::ProtectedCode hidden = HideCodeData(text, name);
  if (hidden.literals.empty()) return PrepareText(std::move(text), isScriptFile, traits);
  // Hiding takes bytes away, never a row's text or an element.
  std::string prepared = PrepareText(std::move(hidden.code), isScriptFile, traits);
  return SqueezerPasses::RestoreLiterals(prepared, hidden.literals);
}

}  // namespace OptimizeModule
