#include "page/FinalPasses.h"

#include "optimizers/PrepareHandling.h"
#include "page/CspPages.h"
#include "page/StatusLine.h"
#include "page/TagReading.h"
#include "page/VisibleBlanks.h"
#include "page/WhiteSpaceRounds.h"
#include "platform/text/Strings.h"
#include "platform/text/TextFinder.h"
#include "settings/PrefsSettings.h"

#include <utility>

namespace OptimizeModule {

std::string CompactFinalBlanks(std::string text, const PageCall& call) {
  static const PrefsSettings::Switch removeSpace("RemoveSpace");
  if (!removeSpace.IsOn()) return text;
  ShowStepStatus(call, "Removing waste white space", StepLength::Long);
  using Platform::CaseMode;
  static const Platform::TextFinder blankRun("  ", CaseMode::Exact), blankBeforeTag("\r <", CaseMode::Exact),
      blankBetweenTags("> <", CaseMode::Exact), blankBetweenDivs("/div> <div", CaseMode::Exact),
      blankBetweenCapitalDivs("/DIV> <DIV", CaseMode::Exact);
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
  return ChangeOutsideAttributeValues(text, keeps, [&](std::string_view stretch) {
    std::string changed =
        cspPage ? DeleteBlanksBetweenTags(stretch) : JoinTagsAcrossBlankLines(SqueezeBlankRuns(stretch));
    using Platform::ReplaceAll;
    return ReplaceAll(ReplaceAll(std::move(changed), blankBetweenDivs, "/div><div"), blankBetweenCapitalDivs,
                      "/DIV><DIV");
  });
}

std::string RemoveEmptyTagPairs(std::string text) {
  static const PrefsSettings::Switch removeRedundantTags("RemoveRedundantTags");
  if (!removeRedundantTags.IsOn()) return text;
  // A script's block is cut out by now; an opening without a closing is not.
  static const Platform::TextFinder scriptOpener("<script", Platform::CaseMode::IgnoreCase);
  static const Platform::TextFinder emptyBoldPair("<B></B>", Platform::CaseMode::IgnoreCase);
  if (PrepareHandling::ScriptTagsBalanced || scriptOpener.FoundIn(text)) return text;
  return Platform::ReplaceAll(std::move(text), emptyBoldPair, "");
}

}  // namespace OptimizeModule
