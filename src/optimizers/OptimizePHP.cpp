// The server-code squeezer: the script squeezer's white-space and return
// passes without its PHP-context tests and operator rules, and two line
// joins for Lasso code. As in scripts, no join pulls the next line into a
// "// " comment. The strings of PHP code wait behind stand-ins while the
// passes run.

#include "optimizers/ServerCodeStrings.h"
#include "optimizers/ServerPageStrings.h"
#include "optimizers/SlashProtection.h"
#include "optimizers/SqueezerPasses.h"
#include "optimizers/SqueezerSettings.h"
#include "optimizers/Squeezers.h"
#include "optimizers/TextOperations.h"

namespace OptimizeModule {
namespace {

using namespace SqueezerPasses;
using namespace TextOperations;

// A ";" directly followed by CR is not joined, only "; " CR.
std::string LassoSemicolonJoin(std::string code) {
  JoinLinesOutsidePlainComments(code, "; \r", ";");
  return ReplaceAllB(code, ";-->", ";\r-->");
}

std::string LassoBracketJoin(std::string code) {
  JoinLinesOutsidePlainComments(code, "]\r[", "][");
  return code;
}

// `visible` is the code with its strings, read for the Lasso mark.
std::string Squeeze(std::string code, std::string_view name, std::string_view visible) {
  code = TabPass(std::move(code));
  code = BlankPasses(std::move(code), kScriptBlankRound);
  if (SqueezerSettings::AllReturnsMode()) code = ReturnPass(std::move(code), HoldsSlashesOrHash);
  code = ClosingBracePairPass(std::move(code));
  code = DoubleReturnPass(std::move(code));
  const bool namedLasso = InStr(name, ".las") > 0;
  if (SqueezerSettings::AllReturnsMode() && (namedLasso || InStr(visible, "?LassoScript") > 0))
    code = LassoSemicolonJoin(std::move(code));
  if (SqueezerSettings::AllReturnsMode() && namedLasso) code = LassoBracketJoin(std::move(code));
  return code;
}

std::string SqueezeOutsideStrings(std::string_view original, std::string_view name, ProtectedCode strings) {
  return RestoreLiterals(Squeeze(std::move(strings.code), name, original), strings.literals);
}

}  // namespace

std::string OptimizePHP(std::string_view original, std::string_view name) {
  if (InStr(name, ".php") > 0)
    return SqueezeOutsideStrings(original, name, ProtectServerCodeStrings(original, ServerCodeStart::InMarkup));
  // An ASP or JSP page read as one text, or the ASP blocks written in the
  // server or applet elements of such a page.
  const std::vector<LiteralDelimiters> aspStrings = FindServerPageStrings(original, name);
  if (!aspStrings.empty()) return SqueezeOutsideStrings(original, name, ProtectLiterals(original, aspStrings));
  return Squeeze(std::string(original), name, original);
}

std::string OptimizePHPBlocks(std::string_view store, std::string_view name) {
  return SqueezeOutsideStrings(store, name, ProtectPhpStoreStrings(store));
}

std::string OptimizeASPBlocks(std::string_view store, std::string_view name) {
  return SqueezeOutsideStrings(store, name, ProtectAspStoreStrings(store, name));
}

}  // namespace OptimizeModule
