#include "page/FinalPasses.h"

#include "optimizers/PrepareHandling.h"
#include "page/CspPages.h"
#include "page/MarkupReading.h"
#include "page/StatusLine.h"
#include "page/TagReading.h"
#include "page/VisibleBlanks.h"
#include "page/WhiteSpaceRounds.h"
#include "platform/text/Strings.h"
#include "platform/text/TextFinder.h"
#include "settings/PrefsSettings.h"

#include <string_view>
#include <utility>
#include <vector>

namespace OptimizeModule {

namespace {

// Removes the stretches, left to right and apart, from `text`.
std::string WithoutStretches(std::string_view text, const std::vector<std::pair<std::size_t, std::size_t>>& stretches) {
  std::string result;
  result.reserve(text.size());
  std::size_t done = 0;
  for (const auto& [begin, end] : stretches) {
    result.append(text.substr(done, begin - done));
    done = end;
  }
  result.append(text.substr(done));
  return result;
}

// The blank between a "</div>" and a "<div" tag of the markup (both in
// small letters or both in capitals) goes; the same bytes in a title, a
// comment or a value are the reader's.
std::string JoinDivTags(std::string text) {
  using Platform::CaseMode;
  static const Platform::TextFinder blankBetweenDivs("/div> <div", CaseMode::Exact),
      blankBetweenCapitalDivs("/DIV> <DIV", CaseMode::Exact);
  if (!blankBetweenDivs.FoundIn(text) && !blankBetweenCapitalDivs.FoundIn(text)) return text;
  const MarkupLayout layout = ReadMarkupLayout(text);
  std::vector<std::pair<std::size_t, std::size_t>> blanks;
  for (std::size_t i = 0; i + 1 < layout.tags.size(); ++i) {
    const TagPlace& end = layout.tags[i];
    const TagPlace& start = layout.tags[i + 1];
    if (!end.isEndTag || start.isEndTag || end.end - end.open != 6 || start.open != end.end + 1 || text[end.end] != ' ')
      continue;
    const std::string_view joint = std::string_view(text).substr(end.end - 5, 10);
    if ((joint == "/div> <div" || joint == "/DIV> <DIV") && TagIsNamed(text, end, "div") &&
        TagIsNamed(text, start, "div"))
      blanks.emplace_back(end.end, end.end + 1);
  }
  return WithoutStretches(text, blanks);
}

}  // namespace

std::string CompactFinalBlanks(std::string text, const PageCall& call) {
  static const PrefsSettings::Switch removeSpace("RemoveSpace");
  if (!removeSpace.IsOn()) return text;
  ShowStepStatus(call, "Removing waste white space", StepLength::Long);
  using Platform::CaseMode;
  static const Platform::TextFinder blankRun("  ", CaseMode::Exact), blankBeforeTag("\r <", CaseMode::Exact),
      blankBetweenTags("> <", CaseMode::Exact);
  const bool cspPage = HoldsCspTag(text);
  // Elsewhere only runs of blanks change, and the white space that the
  // joins of tags take, which always holds "\r <" or "> <".
  const auto holdsWork = [](std::string_view page) {
    return blankBetweenTags.FoundIn(page) || blankRun.FoundIn(page) || blankBeforeTag.FoundIn(page);
  };
  if (!cspPage && !holdsWork(text)) return text;
  // A value's blanks and line breaks are data: it is kept when it holds
  // CR, or a blank behind a blank or ">".
  const auto keeps = [](std::string_view value) {
    if (value.find('\r') != std::string_view::npos) return true;
    for (std::size_t blank = value.find(' ', 1); blank != std::string_view::npos; blank = value.find(' ', blank + 1))
      if (value[blank - 1] == ' ' || value[blank - 1] == '>') return true;
    return false;
  };
  return JoinDivTags(ChangeOutsideAttributeValues(text, keeps, [&](std::string_view stretch) {
    return cspPage ? DeleteBlanksBetweenTags(stretch) : JoinTagsAcrossBlankLines(SqueezeBlankRuns(stretch));
  }));
}

std::string RemoveEmptyTagPairs(std::string text) {
  static const PrefsSettings::Switch removeRedundantTags("RemoveRedundantTags");
  if (!removeRedundantTags.IsOn()) return text;
  // A script's block is cut out by now; an opening without a closing is not.
  static const Platform::TextFinder scriptOpener("<script", Platform::CaseMode::IgnoreCase);
  static const Platform::TextFinder emptyBoldPair("<B></B>", Platform::CaseMode::IgnoreCase);
  if (PrepareHandling::ScriptTagsBalanced || scriptOpener.FoundIn(text) || !emptyBoldPair.FoundIn(text)) return text;
  // Only a pair of the markup's tags: "<b></b>" in a title or a value is
  // text.
  const MarkupLayout layout = ReadMarkupLayout(text);
  std::vector<std::pair<std::size_t, std::size_t>> pairs;
  for (std::size_t i = 0; i + 1 < layout.tags.size(); ++i) {
    const TagPlace& start = layout.tags[i];
    const TagPlace& end = layout.tags[i + 1];
    if (start.isEndTag || !end.isEndTag || end.open != start.end || start.end - start.open != 3 ||
        end.end - end.open != 4 || !TagIsNamed(text, start, "b") || !TagIsNamed(text, end, "b"))
      continue;
    pairs.emplace_back(start.open, end.end);
    ++i;
  }
  return WithoutStretches(text, pairs);
}

}  // namespace OptimizeModule
