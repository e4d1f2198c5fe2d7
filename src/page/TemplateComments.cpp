#include "page/TemplateComments.h"

#include "page/KeptItemScan.h"
#include "page/PageNameTests.h"
#include "page/StatusLine.h"
#include "platform/text/Strings.h"
#include "settings/PrefsSettings.h"

namespace OptimizeModule {

// The blanks beside braces are left to the tags' stand-ins (TemplateTags.h),
// which give each tag back without the blank before its "}": a "{" followed
// by a blank is text to the engine, and so is a "}" outside a tag, and the
// blanks beside them show or keep a script's braces text.
std::string StripTemplateComments(std::string text) {
  // The closer is looked for from the "{", so "{*}" is a whole comment.
  // Comments do not nest: the first "*}" ends one.
  return RunKeptItemScan(std::move(text),
                         {.start = "{*", .end = "*}", .mark = "{*", .removes = [](const ScanItem&) { return true; }});
}

std::string RemoveTemplateComments(std::string text) {
  return Platform::ReplaceAllB(StripTemplateComments(std::move(text)), "\r\r", "\r");
}

std::string RunTemplateCommentRemoval(std::string text, const PageCall& call) {
  if (!PageNameHolds(NamePart::TPL)) return text;
  if (!PrefsSettings::IsOn("RemoveCommentsJS")) return text;
  ShowStepStatus(call, "Removing template comments");
  return RemoveTemplateComments(std::move(text));
}

}  // namespace OptimizeModule
