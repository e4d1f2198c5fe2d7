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

namespace {

// The "=" rows over one ColdFusion tag; a value that holds an "=" is the
// tag's data and keeps its blanks.
std::string SqueezeEqualsInTag(std::string_view tag) {
  return ChangeOutsideAttributeValues(
      tag, [](std::string_view value) { return value.find('=') != std::string_view::npos; },
      [](std::string_view stretch) {
        return Platform::ReplaceAllB(Platform::ReplaceAllB(std::string(stretch), " = \"", "=\""), "= \"", "=\"");
      });
}

// Only the server reads the blanks around the "=" of a ColdFusion tag's
// attribute; elsewhere they are the page's text or another tag's value.
std::string SqueezeColdFusionEquals(std::string_view text) {
  return ChangeStartTagsNamed(text, "cf", SqueezeEqualsInTag);
}

}  // namespace

std::string CompactBlankRuns(std::string_view text, bool coldFusionPage) {
  std::string compacted = SqueezeBlankRuns(text);
  if (!coldFusionPage) return compacted;
  return SqueezeColdFusionEquals(compacted);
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
  text = ChangeOutsideAttributeValues(
      text, [](std::string_view value) { return value.find("  ") != std::string_view::npos; },
      [](std::string_view stretch) { return SqueezeBlankRuns(stretch); });
  if (!coldFusionPage) return text;
  return SqueezeColdFusionEquals(text);
}

}  // namespace OptimizeModule
