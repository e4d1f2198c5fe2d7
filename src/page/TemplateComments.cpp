#include "page/TemplateComments.h"

#include "page/KeptItemScan.h"
#include "platform/text/Strings.h"

namespace OptimizeModule {

std::string RemoveTemplateComments(std::string text, bool removeComments) {
  if (removeComments) {
    // The closer is looked for from the "{", so "{*}" is a whole comment.
    // Comments do not nest: the first "*}" ends one.
    text = RunKeptItemScan(std::move(text),
                           {.start = "{*", .end = "*}", .mark = "{*", .removes = [](const ScanItem&) { return true; }});
    text = Platform::ReplaceAllB(text, "\r\r", "\r");
  }
  text = Platform::ReplaceAllB(text, "{ ", "{");
  return Platform::ReplaceAllB(text, " }", "}");
}

}  // namespace OptimizeModule
