#include "page/BlankRunCompaction.h"

#include "page/BlockSeparation.h"
#include "page/CspPages.h"
#include "page/PageNameTests.h"
#include "page/StatusLine.h"
#include "page/TagReading.h"
#include "page/WhiteSpaceRounds.h"
#include "platform/text/Strings.h"
#include "platform/text/TextFinder.h"
#include "settings/PrefsSettings.h"

namespace OptimizeModule {

std::string CompactBlankRuns(std::string_view text, bool coldFusionPage) {
  std::string compacted = SqueezeBlankRuns(text);
  if (!coldFusionPage) return compacted;
  return Platform::ReplaceAllB(Platform::ReplaceAllB(std::move(compacted), " = \"", "=\""), "= \"", "=\"");
}

std::string RunBlankRunCompaction(std::string text, const PageCall& call) {
  static const PrefsSettings::Switch removeSpace("RemoveSpace");
  if (!isSeparated || !removeSpace.IsOn() || HoldsCspTag(text)) return text;
  ShowStepStatus(call, "Removing waste white space", StepLength::Long);
  const bool coldFusionPage = PageNameHolds(NamePart::CF);
  // Only runs of blanks change elsewhere.
  static const Platform::TextFinder blankRun("  ", Platform::CaseMode::Exact);
  if (!coldFusionPage && !blankRun.FoundIn(text)) return text;
  // A value's blanks are data: value="a   b" keeps them.
  return ChangeOutsideAttributeValues(
      text,
      [&](std::string_view value) {
        return value.find("  ") != std::string_view::npos ||
               (coldFusionPage && value.find('=') != std::string_view::npos);
      },
      [&](std::string_view stretch) { return CompactBlankRuns(stretch, coldFusionPage); });
}

}  // namespace OptimizeModule
