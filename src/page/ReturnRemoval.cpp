#include "page/ReturnRemoval.h"

#include "optimizers/ByteSearch.h"
#include "page/BlockSeparation.h"
#include "page/CspPages.h"
#include "page/PageNameTests.h"
#include "page/StatusLine.h"
#include "page/TagReading.h"
#include "page/VisibleBlanks.h"
#include "page/WhiteSpaceRounds.h"
#include "platform/text/Strings.h"
#include "platform/text/TextFinder.h"
#include "settings/PrefsSettings.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <utility>

namespace OptimizeModule {
namespace {

using Row = std::pair<std::string_view, std::string_view>;

// The line-break tags that lose a blank on either side.
constexpr std::array<std::string_view, 4> kLineBreakTags{"<BR>", "<br>", "<BR />", "<br />"};

// The tags a return right behind them joins to the next line, after the
// joins beside tags, blanks and end tags.
constexpr std::array<std::string_view, 6> kTagsJoiningNextLine{"<br />", "<BR />", "<br>", "<BR>", "</p>", "</P>"};

constexpr std::array<Row, 6> kTemplateReturnsBeforeTags{{
    {"}<meta", "}\r<meta"},
    {"}<META", "}\r<META"},
    {"}<input", "}\r<input"},
    {"}<INPUT", "}\r<INPUT"},
    {"}<table", "}\r<table"},
    {"}<TABLE", "}\r<TABLE"},
}};

// The tags before which "All returns" keeps a return, and the end tags
// after which a return before a tag stays.
constexpr std::array<std::string_view, 6> kGuardedTags{"<img", "<IMG", "<input", "<INPUT", "<table", "<TABLE"};
constexpr std::array<std::string_view, 6> kKeptAfter{"a>", "span>", "nobr>", "A>", "SPAN>", "NOBR>"};

std::size_t LineBreakTagLengthAt(std::string_view text, std::size_t at) {
  // Every spelling goes on with a "b" in either case.
  if (at + 1 >= text.size() || (text[at + 1] != 'b' && text[at + 1] != 'B')) return 0;
  for (std::string_view tag : kLineBreakTags)
    if (text.substr(at).starts_with(tag)) return tag.size();
  return 0;
}

// One blank right before and one right after each line-break tag go, as
// the replace-alls of " <BR>" to "<BR>" and of "<BR> " to "<BR>", one tag
// spelling after the other, take them: a removal never makes a new tag or
// puts a blank next to one, so each row finds in the text as given what it
// would find after the rows before it. A blank between two tags goes once.
std::string TakeBlanksAroundLineBreaks(std::string text) {
  char* const bytes = text.data();
  std::size_t written = 0, done = 0;
  const auto dropBlankAt = [&](std::size_t at) {
    if (at < done || at >= text.size() || bytes[at] != ' ') return;
    std::memmove(bytes + written, bytes + done, at - done);
    written += at - done;
    done = at + 1;
  };
  // Every spelling begins with "<br" in one letter case or the other.
  static const Platform::TextFinder tagStarts("<br", Platform::CaseMode::IgnoreCase);
  for (std::size_t at = tagStarts.FindIn(text); at != Platform::TextFinder::npos; at = tagStarts.FindIn(text, at + 1)) {
    const std::size_t length = LineBreakTagLengthAt(text, at);
    if (length == 0) continue;
    if (at > 0) dropBlankAt(at - 1);
    dropBlankAt(at + length);
  }
  std::memmove(bytes + written, bytes + done, text.size() - done);
  text.resize(written + text.size() - done);
  return text;
}

std::string ReplaceEachRow(std::string text, std::span<const Row> rows) {
  for (const auto& [find, replacement] : rows) text = Platform::ReplaceAllB(std::move(text), find, replacement);
  return text;
}

bool IsGuardedTagAt(std::string_view text, std::size_t at) {
  return std::any_of(kGuardedTags.begin(), kGuardedTags.end(),
                     [&](std::string_view tag) { return text.substr(at).starts_with(tag); });
}

// The return at `at`, between ">" and "<", is one that "All returns" keeps
// marked while it joins tags.
bool IsKeptReturnAt(std::string_view text, std::size_t at) {
  const std::string_view before = text.substr(0, at);
  if (std::any_of(kKeptAfter.begin(), kKeptAfter.end(), [&](std::string_view tag) { return before.ends_with(tag); }))
    return true;
  return at + 2 < text.size() && (text[at + 2] == 'a' || text[at + 2] == 'A');
}

// The marking, guarding and joining of "All returns" in one scan: a return
// between ">" and "<" goes unless it is kept or a guarded tag follows, as
// does a return and TAB between ">" and "<"; where the white space shows a
// blank between two inline things, a blank takes its place. No mark is
// written, so the page's own characters 11 and 12 stay. A text with
// nothing to take is handed back as it came.
std::string JoinTagsAcrossReturns(std::string text) {
  VisibleBlankTest blanks(text);
  std::string result;
  std::size_t copied = 0;
  bool changed = false;
  // The bytes from `at` up to `end` go, and a blank takes their place
  // where `blank` says so.
  const auto take = [&](std::size_t at, std::size_t end, bool blank) {
    if (!changed) result.reserve(text.size());
    changed = true;
    result.append(text, copied, at - copied);
    if (blank) result.push_back(' ');
    copied = end;
  };
  for (std::size_t at = text.find('\r'); at != std::string::npos; at = text.find('\r', at + 1)) {
    if (at > 0 && text[at - 1] == '>' && at + 1 < text.size()) {
      if (text[at + 1] == '<') {
        if (!IsKeptReturnAt(text, at) && !IsGuardedTagAt(text, at + 1)) take(at, at + 1, blanks.ShowsBlank(at, at + 1));
      } else if (text[at + 1] == '\t' && at + 2 < text.size() && text[at + 2] == '<' && !IsGuardedTagAt(text, at + 2)) {
        take(at, at + 2, blanks.ShowsBlank(at, at + 2));
      }
    }
  }
  if (!changed) return text;
  return result.append(text, copied);
}

// The replace-alls of " " + CR by " ", CR + " " by " " and CR + "</" by
// "</", one after the other, and then those of each tag of
// kTagsJoiningNextLine + CR by the tag, in one walk. The first three take
// only a return, and never one beside which another row's removal brings a
// blank or "</", so a return goes when a blank stands right before or
// after it in the text as given, or "</" right after it where the return
// shows no blank. A return they leave goes when one of the tags ends the
// text they leave right before it. No removal takes a byte of a tag: a
// tag holds no return, and the tag rows take a return right behind ">",
// which a tag holds only as its last byte. So the text written so far ends
// with a tag where the text the first three leave does; and a return
// stands right behind ">" in that text where it does in the text as given,
// as a return they take right before another stands behind a blank.
std::string TakeReturnsBesideBlanksAndBehindTags(std::string text) {
  constexpr std::size_t kLongestTag = 6;
  VisibleBlankTest blanks(text);
  std::string result;
  std::size_t copied = 0;
  const auto endsWithTagJoiningNextLine = [&](std::size_t at) {
    std::string_view written = std::string_view(text).substr(0, at);
    if (copied != 0 && at - copied < kLongestTag) {
      result.append(text, copied, at - copied);
      copied = at;
      written = result;
    }
    return std::any_of(kTagsJoiningNextLine.begin(), kTagsJoiningNextLine.end(),
                       [&](std::string_view tag) { return written.ends_with(tag); });
  };
  for (std::size_t at = text.find('\r'); at != std::string_view::npos; at = text.find('\r', at + 1)) {
    const bool blankBefore = at > 0 && text[at - 1] == ' ';
    const bool blankAfter = at + 1 < text.size() && text[at + 1] == ' ';
    const bool endTagAfter = at + 2 < text.size() && text[at + 1] == '<' && text[at + 2] == '/';
    const bool goesBeside = blankBefore || blankAfter || (endTagAfter && !blanks.ShowsBlank(at, at + 1));
    if (!goesBeside && !(at > 0 && text[at - 1] == '>' && endsWithTagJoiningNextLine(at))) continue;
    if (copied == 0) result.reserve(text.size());
    result.append(text, copied, at - copied);
    copied = at + 1;
  }
  if (copied == 0) return text;
  return result.append(text, copied);
}

// A template page's tags wait behind stand-ins (TemplateTags.h), so the
// line ends beside them go or stay as beside any code the server runs: a
// line end between a word and a tag's output is a blank on the page.
std::string JoinAllReturns(std::string text) {
  return TakeReturnsBesideBlanksAndBehindTags(JoinTagsAcrossBlankLines(JoinTagsAcrossReturns(std::move(text))));
}

// The replace-alls of "><meta" by ">\r<meta" and of "><META" by
// ">\r<META" in one walk: neither makes or takes the other's text, so a
// return goes in between each ">" and a "<meta" or "<META" right after it.
std::string PutReturnsBeforeMetaTags(std::string text) {
  static const Platform::TextFinder metaAfterTag("><meta", Platform::CaseMode::IgnoreCase);
  std::string result;
  std::size_t copied = 0;
  for (std::size_t at = metaAfterTag.FindIn(text); at != Platform::TextFinder::npos;
       at = metaAfterTag.FindIn(text, at + metaAfterTag.Length())) {
    const std::string_view name = std::string_view(text).substr(at + 2, 4);
    if (name != "meta" && name != "META") continue;
    if (copied == 0) result.reserve(text.size() + text.size() / 64);
    result.append(text, copied, at + 1 - copied);
    result.push_back('\r');
    copied = at + 1;
  }
  if (copied == 0) return text;
  return result.append(text, copied);
}

// Nine halvings of the runs of returns, with blank-only lines taken out
// after the first and the blank pairs squeezed once. Most texts hold no
// run of returns and no return before a blank by now, and no step makes
// either where the text held none: a halving leaves one return of each
// run, with the byte after it, and a blank-only line that goes leaves a
// return between the bytes that stood beside the line, neither of them a
// return unless the text held a run. So a text asks for each once.
std::string SqueezeEmptyLines(std::string text, bool removeSpace) {
  using Platform::CaseMode;
  using Platform::ReplaceAll;
  static const Platform::TextFinder returnRun("\r\r", CaseMode::Exact), returnBeforeBlank("\r ", CaseMode::Exact),
      blankLine("\r \r", CaseMode::Exact), blankPair("  ", CaseMode::Exact), twoBlankLine("\r  \r", CaseMode::Exact);
  const bool holdsRun = returnRun.FoundIn(text);
  const bool holdsBlankLine = returnBeforeBlank.FoundIn(text);
  if (holdsRun) text = HalveRuns(text, '\r', 1);
  if (holdsBlankLine) text = ReplaceAll(std::move(text), blankLine, "\r");
  // Blank pairs and runs of returns never touch, so the pair squeeze can
  // go before the rounds of returns that follow it.
  if (removeSpace && !HoldsCspTag(text)) text = ReplaceAll(std::move(text), blankPair, " ");
  constexpr int kLaterHalvings = 8;
  if (holdsRun) text = HalveRuns(text, '\r', kLaterHalvings);
  if (!holdsBlankLine) return text;
  return ReplaceAll(ReplaceAll(std::move(text), twoBlankLine, "\r"), blankLine, "\r");
}

}  // namespace

std::string StripReturns(std::string text, const ReturnRemovalMode& mode) {
  text = TakeBlanksAroundLineBreaks(std::move(text));
  if (mode.allReturns) text = JoinAllReturns(std::move(text));
  text = PutReturnsBeforeMetaTags(SqueezeEmptyLines(std::move(text), mode.removeSpace));
  if (mode.templatePage) text = ReplaceEachRow(std::move(text), kTemplateReturnsBeforeTags);
  static const Platform::TextFinder returnBeforeDoctype("\r<!DOCTYPE", Platform::CaseMode::IgnoreCase);
  return Platform::ReplaceAll(std::move(text), returnBeforeDoctype, "<!DOCTYPE");
}

std::string RunReturnRemoval(std::string text, const PageCall& call) {
  static const PrefsSettings::Switch removeReturns("RemoveReturns");
  static const PrefsSettings::Switch allReturns("AllReturns");
  static const PrefsSettings::Switch removeSpace("RemoveSpace");
  if (!isSeparated || !removeReturns.IsOn()) return text;
  ShowStepStatus(call, "Removing returns", StepLength::Long);
  const bool markupPage = !PageNameHolds(NamePart::XML) && !PageNameHolds(NamePart::PLIST);
  // The page is read for "<csp:" whole, not stretch by stretch.
  const ReturnRemovalMode mode{.allReturns = allReturns.IsOn() && markupPage,
                               .templatePage = PageNameHolds(NamePart::TPL),
                               .removeSpace = removeSpace.IsOn() && !HoldsCspTag(text)};
  // A value's line breaks, blanks and tags are data.
  return ChangeOutsideAttributeValuesOfOwnText(
      std::move(text),
      [](std::string_view value) {
        // One scan for a return, a "<" or a blank that another follows.
        using SqueezerPasses::NextOf;
        for (std::size_t at = NextOf(value, 0, '\r', '<', ' '); at < value.size();
             at = NextOf(value, at + 1, '\r', '<', ' '))
          if (value[at] != ' ' || (at + 1 < value.size() && value[at + 1] == ' ')) return true;
        return false;
      },
      [&](std::string stretch) { return StripReturns(std::move(stretch), mode); });
}

}  // namespace OptimizeModule
