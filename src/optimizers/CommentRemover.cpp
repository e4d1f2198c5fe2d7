#include "optimizers/CommentRemover.h"

#include <functional>

#include "optimizers/CommentPasses.h"
#include "optimizers/CommentScan.h"
#include "optimizers/TextOperations.h"
#include "settings/PrefsSettings.h"

namespace OptimizeModule {

namespace {

using TextOperations::InStr;
using TextOperations::InStrB;

bool IsPhpCode(std::string_view code) { return InStr(code, "\"php\">") > 0 && InStr(code, "?php") > 0; }

// Style-sheet code keeps its block comments unless the user asks for
// those too.
bool RemovesBlockComments(bool styleSheet) {
  return (PrefsSettings::IsOn("RemoveBlockCommentsJS") && !styleSheet) || PrefsSettings::IsOn("RemoveCSScomments");
}

// The passes over `code`, whose literals may wait behind stand-ins;
// `seen` gives the code with them for the tests that read it.
void RemoveComments(std::string& code, std::string_view pageName, const std::function<std::string()>& seen) {
  if (PrefsSettings::IsOn("RemoveCommentsJS")) {
    if (InStrB(seen(), "!DOCTYPE") == 0) CommentPasses::NormaliseSlashes(code);
    CommentPasses::RemoveSlashComments(code);
    if (InStr(pageName, ".asp") > 0) CommentPasses::RemoveApostropheComments(code);
    if (InStr(pageName, ".php") > 0 || IsPhpCode(seen())) CommentPasses::RemoveHashComments(code);
  }
  if (RemovesBlockComments(InStr(pageName, ".css") > 0 || InStr(seen(), "text/css") > 0))
    CommentPasses::RemoveBlockComments(code);
  CommentPasses::CompactLineEnds(code);
}

}  // namespace

std::string RemoveScriptComments(std::string code, std::string_view pageName, LiteralScan literals) {
  if (!PrefsSettings::IsOn("RemoveCommentsJS") && !PrefsSettings::IsOn("RemoveBlockCommentsJS")) return code;
  // A comment on the last line needs a line end to be found; an XML text
  // is left as it ends.
  if (InStrB(code, "xml ") == 0) code.push_back(CommentScan::CR);
  if (literals == nullptr) {
    RemoveComments(code, pageName, [&code] { return code; });
    return code;
  }
  // A comment opening inside a literal is the literal's text.
  SqueezerPasses::ProtectedCode hidden = literals(code);
  RemoveComments(hidden.code, pageName,
                 [&hidden] { return SqueezerPasses::RestoreLiterals(hidden.code, hidden.literals); });
  return SqueezerPasses::RestoreLiterals(hidden.code, hidden.literals);
}

namespace CommentPasses {

void CompactLineEnds(std::string& code) {
  const std::string cr(1, CommentScan::CR);
  code = TextOperations::ReplaceAllB(std::move(code), cr + cr + cr, cr);
  code = TextOperations::ReplaceAllB(std::move(code), cr + cr, cr);
  code = TextOperations::ReplaceAllB(std::move(code), cr + " " + cr, cr);
  if (code.starts_with(cr + cr)) code.erase(0, 2);
}

}  // namespace CommentPasses

}  // namespace OptimizeModule
