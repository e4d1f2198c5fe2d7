#include "page/HTMLCommentRemoval.h"

#include "optimizers/BlockKinds.h"
#include "page/ColdFusionComments.h"
#include "page/KeptItemScan.h"
#include "page/PageNameTests.h"
#include "page/StatusLine.h"
#include "page/TagReading.h"
#include "platform/text/Strings.h"
#include "platform/text/TextFinder.h"
#include "settings/PrefsSettings.h"

#include <array>
#include <functional>
#include <utility>

namespace OptimizeModule {
namespace {

using Platform::CaseMode;
using Platform::TextFinder;

// What a comment is asked about, the finders built once for every page.
struct CommentWords {
  TextFinder phpOpener{"<?", CaseMode::Exact}, aspOpener{"<%", CaseMode::Exact};
  // The placeholder of a cut-out PHP block, a template page's tag among
  // them; a page's tag case may be the placeholder's.
  TextFinder phpBlock{std::string(PrepareHandling::kPlaceholderStart)
                          .append(PrepareHandling::CutKinds()[PrepareHandling::kPhpKind].pageCode),
                      CaseMode::IgnoreCase};
  TextFinder include{"#", CaseMode::Exact}, condition{"[", CaseMode::Exact};
  // Comments holding one of these, byte for byte, stay: a cut-out block,
  // editor templates, style rules or scripts hidden from old browsers,
  // form-engine fields.
  std::array<TextFinder, 8> keepWords{
      TextFinder{"<^7@q3", CaseMode::Exact},    TextFinder{"Instance", CaseMode::Exact},
      TextFinder{"Template", CaseMode::Exact},  TextFinder{"{", CaseMode::Exact},
      TextFinder{";\r", CaseMode::Exact},       TextFinder{"FIELDVALUE:", CaseMode::Exact},
      TextFinder{"ERRORMSG:", CaseMode::Exact}, TextFinder{"VALIDATIONERROR", CaseMode::Exact},
  };
  TextFinder copyright{"Copyright", CaseMode::IgnoreCase};
};

const CommentWords& Words() {
  static const CommentWords words;
  return words;
}

// A comment glued to a word is part of that text, not markup.
bool StandsFree(int before) {
  return before == -1 || before == ' ' || before == '\t' || before == '\r' || before == '<' || before == '>';
}

// The table's rows after the first, for a comment with the byte `before`
// before it; `holds` tells whether the comment holds a part.
template <typename Holds>
bool RemovesByTable(int before, const Holds& holds, const HTMLCommentRules& rules) {
  const CommentWords& words = Words();
  // Around server code in a page that was not cut into blocks, the comment
  // belongs to that code.
  if (holds(words.phpOpener) || holds(words.aspOpener)) return false;
  // On a template page the comments go, but for those around the engine's
  // tags, which it runs wherever they stand.
  if (rules.templatePage) return !holds(words.phpBlock);
  const bool include = holds(words.include);
  if (include && !rules.removeIncludes) return false;
  if (holds(words.condition) && !include) return false;
  for (const TextFinder& word : words.keepWords)
    if (holds(word)) return false;
  if (holds(words.copyright)) return false;
  return StandsFree(before);
}

bool Removes(const ScanItem& comment, const HTMLCommentRules& rules) {
  if (comment.text == "<!-->") return false;
  if (rules.coldFusionComments != nullptr) {
    // A ColdFusion comment is judged as one, by all it holds, the comments
    // nested in it too. No part the table asks about can reach into its
    // delimiters, so its inside tells.
    if (const std::string* inside = HiddenColdFusionComment(comment.text, *rules.coldFusionComments))
      return RemovesByTable(
          comment.before, [inside](const TextFinder& part) { return part.FoundIn(*inside); }, rules);
    // An HTML comment that runs into a ColdFusion comment's stand-in ends
    // further on, once the server has taken that comment out: removed up to
    // the stand-in, it would show the text after it.
    if (comment.Holds(kColdFusionStandInStart)) return false;
  }
  return RemovesByTable(
      comment.before, [&comment](const TextFinder& part) { return comment.Holds(part); }, rules);
}

// Just behind the start tag that opens at `open` and holds a "<!--": a
// browser ends it at the comment's "-->", but the template engine whose
// directive the comment is reads on to the tag's own ">", over the
// directives after it ("<input <!-- IF X -->disabled<!-- ENDIF --> />").
std::size_t TagWithDirectivesEnd(std::string_view text, std::size_t open) {
  std::size_t from = open, end = TagEnd(text, open);
  while (end < text.size() && text.compare(end - 3, 3, "-->") == 0 &&
         text.substr(from, end - from).find("<!--") != std::string_view::npos) {
    from = end;
    end = TagEnd(text, end - 1);
  }
  return end;
}

// `change` applied to the text between the start tags that hold a "<!--",
// which stay as they are: a browser reads no comment inside a tag, and a
// template engine's directive written there is the tag's.
std::string ChangeOutsideStartTagsHoldingComments(std::string text,
                                                  const std::function<std::string(std::string)>& change) {
  static const TextFinder commentOpener("<!--", CaseMode::Exact);
  std::string changed;
  std::size_t done = 0;
  for (std::size_t at = commentOpener.FindIn(text); at != TextFinder::npos; at = commentOpener.FindIn(text, at + 1)) {
    const std::size_t open = StartTagHolding(text, at);
    if (open == TextFinder::npos || open < done) continue;
    const std::size_t end = TagWithDirectivesEnd(text, open);
    changed.append(change(text.substr(done, open - done))).append(text, open, end - open);
    done = end;
    if (done == text.size()) break;
    at = done - 1;
  }
  if (done == 0) return change(std::move(text));
  return changed.append(change(text.substr(done)));
}

}  // namespace

std::string StripHTMLComments(std::string text, const HTMLCommentRules& rules) {
  // A "<!--" inside a comment that stays is part of that comment: a browser
  // ends the comment at its first "-->", which ends the inner one too.
  // Removing the inner one would leave the outer one open to run on over
  // what follows, a script say, up to the next "-->". The walk meets the
  // inner ones right after the outer one, each ending where it ends.
  constexpr std::size_t kNone = std::string_view::npos;
  std::size_t stayedStart = kNone, stayedEnd = kNone;
  const auto removes = [&](const ScanItem& item) {
    const std::size_t end = item.start + item.text.size();
    if (stayedEnd != kNone && item.start > stayedStart && end == stayedEnd) return false;
    const bool removed = Removes(item, rules);
    stayedStart = removed ? kNone : item.start;
    stayedEnd = removed ? kNone : end;
    return removed;
  };
  text = RunKeptItemScan(std::move(text), {.start = "<!--", .end = "-->", .mark = "<!--", .removes = removes});
  return Platform::ReplaceAllB(std::move(text), "\r\r", "\r");
}

std::string RunHTMLCommentRemoval(std::string text, const PageCall& call) {
  static const PrefsSettings::Switch removeCommentsHTML("RemoveCommentsHTML");
  static const PrefsSettings::Switch removeMacromediaComments("RemoveMacromediaComments");
  if (PageNameIsCode() || !removeCommentsHTML.IsOn()) return text;
  ShowStepStatus(call, "Removing HTML comments", StepLength::Long);
  const HTMLCommentRules rules{
      .templatePage = PageNameHolds(NamePart::TPL),
      .removeIncludes = removeMacromediaComments.IsOn() && !PageNameHolds(NamePart::SPM),
      .coldFusionComments = call.coldFusionComments.empty() ? nullptr : &call.coldFusionComments};
  // Only comments and empty lines go.
  static const Platform::TextFinder commentOpener("<!--", Platform::CaseMode::Exact),
      emptyLine("\r\r", Platform::CaseMode::Exact);
  if (!commentOpener.FoundIn(text) && !emptyLine.FoundIn(text)) return text;
  // A comment written in a value, and the value's empty lines, are data.
  const auto keeps = [](std::string_view value) {
    return value.find("<!--") != std::string_view::npos || value.find("\r\r") != std::string_view::npos;
  };
  // A start tag is read whole, its values with it, for a "<!--" that it
  // holds among its attributes.
  return ChangeOutsideStartTagsHoldingComments(std::move(text), [&](std::string stretch) {
    return ChangeOutsideAttributeValuesOfOwnText(
        std::move(stretch), keeps, [&](std::string part) { return StripHTMLComments(std::move(part), rules); });
  });
}

}  // namespace OptimizeModule
