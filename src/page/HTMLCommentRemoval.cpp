#include "page/HTMLCommentRemoval.h"

#include "page/KeptItemScan.h"
#include "page/PageNameTests.h"
#include "page/StatusLine.h"
#include "platform/text/Strings.h"
#include "settings/PrefsSettings.h"

#include <array>

namespace OptimizeModule {
namespace {

bool Holds(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Comments holding one of these, byte for byte, stay: a cut-out block,
// editor templates, style rules or scripts hidden from old browsers,
// form-engine fields.
constexpr std::array<std::string_view, 8> kKeepWords{
    "<^7@q3", "Instance", "Template", "{", ";\r", "FIELDVALUE:", "ERRORMSG:", "VALIDATIONERROR",
};

// A comment glued to a word is part of that text, not markup.
bool StandsFree(int before) {
  return before == -1 || before == ' ' || before == '\t' || before == '\r' || before == '<' || before == '>';
}

bool Removes(std::string_view comment, int before, const HTMLCommentRules& rules) {
  if (comment == "<!-->") return false;
  // Around server code in a page that was not cut into blocks, the comment
  // belongs to that code.
  if (Holds(comment, "<?") || Holds(comment, "<%")) return false;
  if (rules.templatePage) return true;
  const bool include = Holds(comment, "#");
  if (include && !rules.removeIncludes) return false;
  if (Holds(comment, "[") && !include) return false;
  for (std::string_view word : kKeepWords)
    if (Holds(comment, word)) return false;
  if (Platform::InStr(comment, "Copyright") > 0) return false;
  return StandsFree(before);
}

}  // namespace

std::string StripHTMLComments(std::string text, const HTMLCommentRules& rules) {
  text = RunKeptItemScan(std::move(text),
                         {.start = "<!--", .end = "-->", .mark = "<!--", .removes = [&rules](const ScanItem& item) {
                            return Removes(item.text, item.before, rules);
                          }});
  return Platform::ReplaceAllB(std::move(text), "\r\r", "\r");
}

std::string RunHTMLCommentRemoval(std::string text, const PageCall& call) {
  if (PageNameIsCode() || !PrefsSettings::IsOn("RemoveCommentsHTML")) return text;
  ShowStepStatus(call, "Removing HTML comments", StepLength::Long);
  return StripHTMLComments(
      std::move(text), {.templatePage = PageNameHolds(".tpl"),
                        .removeIncludes = PrefsSettings::IsOn("RemoveMacromediaComments") && !PageNameHolds(".spm")});
}

}  // namespace OptimizeModule
