#include "optimizers/CommentRemover.h"

#include "optimizers/CommentPasses.h"
#include "optimizers/CommentScan.h"
#include "optimizers/TextOperations.h"
#include "settings/PrefsSettings.h"

namespace OptimizeModule {

namespace {

using TextOperations::InStr;
using TextOperations::InStrB;

bool IsPhpCode(std::string_view code, std::string_view pageName) {
  return (InStr(code, "\"php\">") > 0 && InStr(code, "?php") > 0) || InStr(pageName, ".php") > 0;
}

// Style-sheet code keeps its block comments unless the user asks for
// those too.
bool RemovesBlockComments(std::string_view code, std::string_view pageName) {
  const bool styleSheet = InStr(pageName, ".css") > 0 || InStr(code, "text/css") > 0;
  return (PrefsSettings::IsOn("RemoveBlockCommentsJS") && !styleSheet) || PrefsSettings::IsOn("RemoveCSScomments");
}

}  // namespace

std::string RemoveScriptComments(std::string code, std::string_view pageName) {
  if (!PrefsSettings::IsOn("RemoveCommentsJS") && !PrefsSettings::IsOn("RemoveBlockCommentsJS")) return code;
  // A comment on the last line needs a line end to be found; an XML text
  // is left as it ends.
  if (InStrB(code, "xml ") == 0) code.push_back(CommentScan::CR);
  if (PrefsSettings::IsOn("RemoveCommentsJS")) {
    if (InStrB(code, "!DOCTYPE") == 0) CommentPasses::NormaliseSlashes(code);
    CommentPasses::RemoveSlashComments(code);
    if (InStr(pageName, ".asp") > 0) CommentPasses::RemoveApostropheComments(code);
    if (IsPhpCode(code, pageName)) CommentPasses::RemoveHashComments(code);
  }
  if (RemovesBlockComments(code, pageName)) CommentPasses::RemoveBlockComments(code);
  CommentPasses::CompactLineEnds(code);
  return code;
}

namespace CommentPasses {

void CompactLineEnds(std::string& code) {
  const std::string cr(1, CommentScan::CR);
  code = TextOperations::ReplaceAllB(code, cr + cr + cr, cr);
  code = TextOperations::ReplaceAllB(code, cr + cr, cr);
  code = TextOperations::ReplaceAllB(code, cr + " " + cr, cr);
  if (code.starts_with(cr + cr)) code.erase(0, 2);
}

}  // namespace CommentPasses

}  // namespace OptimizeModule
