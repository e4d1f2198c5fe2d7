#include "optimizers/CommentRemover.h"

#include <vector>

#include "optimizers/CommentPasses.h"
#include "optimizers/CommentScan.h"
#include "optimizers/TextOperations.h"
#include "platform/text/TextFinder.h"
#include "settings/PrefsSettings.h"

namespace OptimizeModule {

namespace {

using Platform::CaseMode;
using Platform::TextFinder;

bool IsPhpCode(std::string_view code) {
  static const TextFinder phpType("\"php\">", CaseMode::IgnoreCase), phpOpener("?php", CaseMode::IgnoreCase);
  return phpType.FoundIn(code) && phpOpener.FoundIn(code);
}

// Style-sheet code keeps its block comments unless the user asks for
// those too.
bool RemovesBlockComments(bool styleSheet) {
  return (PrefsSettings::IsOn("RemoveBlockCommentsJS") && !styleSheet) || PrefsSettings::IsOn("RemoveCSScomments");
}

// The code as the tests of its context read it, with its literals: as it
// was passed until a pass has changed it, then with the literals put back
// into the changed code, once per change.
class CodeAsSeen {
 public:
  // `literals` are those behind the stand-ins of `code`; none when `code`
  // holds its literals itself.
  CodeAsSeen(std::string_view asPassed, const std::string& code, const std::vector<std::string_view>* literals)
      : seen_(asPassed), code_(code), literals_(literals) {}

  std::string_view Text() {
    if (!changed_) return seen_;
    changed_ = false;
    if (literals_ == nullptr) return seen_ = code_;
    restored_ = SqueezerPasses::RestoreLiterals(code_, *literals_);
    return seen_ = restored_;
  }
  void CodeChanged() { changed_ = true; }

 private:
  std::string_view seen_;
  const std::string& code_;
  const std::vector<std::string_view>* literals_;
  std::string restored_;
  bool changed_ = false;
};

// The passes over `code`, whose literals may wait behind stand-ins.
void RemoveComments(std::string& code, std::string_view pageName, CodeAsSeen& seen) {
  static const TextFinder doctype("!DOCTYPE", CaseMode::Exact), aspExtension(".asp", CaseMode::IgnoreCase),
      phpExtension(".php", CaseMode::IgnoreCase), cssExtension(".css", CaseMode::IgnoreCase),
      cssType("text/css", CaseMode::IgnoreCase);
  if (PrefsSettings::IsOn("RemoveCommentsJS")) {
    if (!doctype.FoundIn(seen.Text())) CommentPasses::NormaliseSlashes(code);
    CommentPasses::RemoveSlashComments(code);
    if (aspExtension.FoundIn(pageName)) CommentPasses::RemoveApostropheComments(code);
    seen.CodeChanged();
    if (phpExtension.FoundIn(pageName) || IsPhpCode(seen.Text())) {
      CommentPasses::RemoveHashComments(code);
      seen.CodeChanged();
    }
  }
  if (RemovesBlockComments(cssExtension.FoundIn(pageName) || cssType.FoundIn(seen.Text())))
    CommentPasses::RemoveBlockComments(code);
  CommentPasses::CompactLineEnds(code);
}

}  // namespace

std::string RemoveScriptComments(std::string code, std::string_view pageName, LiteralScan literals) {
  if (!PrefsSettings::IsOn("RemoveCommentsJS") && !PrefsSettings::IsOn("RemoveBlockCommentsJS")) return code;
  // A comment on the last line needs a line end to be found; an XML text
  // is left as it ends.
  static const TextFinder xmlMark("xml ", CaseMode::Exact);
  if (!xmlMark.FoundIn(code)) code.push_back(CommentScan::CR);
  if (literals == nullptr) {
    CodeAsSeen seen(code, code, nullptr);
    RemoveComments(code, pageName, seen);
    return code;
  }
  // A comment opening inside a literal is the literal's text.
  SqueezerPasses::ProtectedCode hidden = literals(code);
  CodeAsSeen seen(code, hidden.code, &hidden.literals);
  RemoveComments(hidden.code, pageName, seen);
  return SqueezerPasses::RestoreLiterals(hidden.code, hidden.literals);
}

namespace CommentPasses {

void CompactLineEnds(std::string& code) {
  static const std::string cr(1, CommentScan::CR);
  static const TextFinder threeReturns(cr + cr + cr, CaseMode::Exact), twoReturns(cr + cr, CaseMode::Exact),
      blankLine(cr + " " + cr, CaseMode::Exact);
  code = TextOperations::ReplaceAll(std::move(code), threeReturns, cr);
  code = TextOperations::ReplaceAll(std::move(code), twoReturns, cr);
  code = TextOperations::ReplaceAll(std::move(code), blankLine, cr);
  if (code.starts_with(cr + cr)) code.erase(0, 2);
}

}  // namespace CommentPasses

}  // namespace OptimizeModule
