#include "page/TemplateComments.h"

#include "page/KeptItemScan.h"
#include "page/PageNameTests.h"
#include "page/StatusLine.h"
#include "platform/text/Strings.h"
#include "settings/PrefsSettings.h"

namespace OptimizeModule {

std::string RemoveTemplateComments(std::string text, bool removeComments) {
  if (removeComments) {
    // The closer is looked for from the "{", so "{*}" is a whole comment.
    // Comments do not nest: the first "*}" ends one.
    text = RunKeptItemScan(std::move(text),
                           {.start = "{*", .end = "*}", .mark = "{*", .removes = [](const ScanItem&) { return true; }});
    text = Platform::ReplaceAllB(std::move(text), "\r\r", "\r");
  }
  text = Platform::ReplaceAllB(std::move(text), "{ ", "{");
  return Platform::ReplaceAllB(std::move(text), " }", "}");
}

std::string RunTemplateCommentRemoval(std::string text, const PageCall& call) {
  if (!PageNameHolds(NamePart::TPL)) return text;
  const bool removeComments = PrefsSettings::IsOn("RemoveCommentsJS");
  if (removeComments) ShowStepStatus(call, "Removing template comments");
  return RemoveTemplateComments(std::move(text), removeComments);
}

}  // namespace OptimizeModule
