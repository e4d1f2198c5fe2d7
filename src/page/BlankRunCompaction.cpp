#include "page/BlankRunCompaction.h"

#include "page/BlockSeparation.h"
#include "page/PageNameTests.h"
#include "page/StatusLine.h"
#include "page/WhiteSpaceRounds.h"
#include "platform/text/Strings.h"
#include "settings/PrefsSettings.h"

namespace OptimizeModule {

std::string CompactBlankRuns(std::string text, bool coldFusionPage) {
  constexpr std::size_t kLongestRound = 49;
  text = SqueezeBlankRuns(text, kLongestRound);
  if (!coldFusionPage) return text;
  return Platform::ReplaceAllB(Platform::ReplaceAllB(std::move(text), " = \"", "=\""), "= \"", "=\"");
}

std::string RunBlankRunCompaction(std::string text, const PageCall& call) {
  if (!isSeparated || !PrefsSettings::IsOn("RemoveSpace") || Platform::InStr(text, "<csp:") != 0) return text;
  ShowStepStatus(call, "Removing waste white space", StepLength::Long);
  return CompactBlankRuns(std::move(text), PageNameHolds(".cf"));
}

}  // namespace OptimizeModule
