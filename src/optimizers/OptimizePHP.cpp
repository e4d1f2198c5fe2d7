// The server-code squeezer: the script squeezer's white-space and return
// passes without its PHP-context tests and operator rules, and two line
// joins for Lasso code. As in scripts, no join pulls the next line into a
// "// " comment. The strings of PHP, ASP, JSP and Lasso code wait behind
// stand-ins while the passes run, and the Lasso joins leave what Lasso
// code's comments say as written.

#include "optimizers/BlockKinds.h"
#include "optimizers/LassoStrings.h"
#include "optimizers/ServerCodeStrings.h"
#include "optimizers/ServerPageStrings.h"
#include "optimizers/SlashProtection.h"
#include "optimizers/SqueezerPasses.h"
#include "optimizers/SqueezerSettings.h"
#include "optimizers/Squeezers.h"
#include "optimizers/TextOperations.h"

#include <functional>

namespace OptimizeModule {
namespace {

using namespace SqueezerPasses;
using namespace TextOperations;

// Where the comments of the Lasso code that a code holds lie, read with
// its strings behind stand-ins; none where it holds no Lasso code.
using LassoCommentFinder = std::function<std::vector<CommentSpan>(std::string_view code)>;

// A ";" directly followed by CR is not joined, only "; " CR.
std::string LassoSemicolonJoin(std::string code) {
  JoinLinesOutsidePlainComments(code, "; \r", ";");
  return ReplaceAllB(code, ";-->", ";\r-->");
}

std::string LassoBracketJoin(std::string code) {
  JoinLinesOutsidePlainComments(code, "]\r[", "][");
  return code;
}

// The Lasso joins with the text of each comment behind a stand-in, its
// marks in sight: a "//" still keeps its line from being joined.
std::string JoinLassoLines(std::string code, bool brackets, const LassoCommentFinder& findComments) {
  const auto join = [brackets](std::string joined) {
    joined = LassoSemicolonJoin(std::move(joined));
    return brackets ? LassoBracketJoin(std::move(joined)) : joined;
  };
  std::vector<LiteralDelimiters> texts;
  for (const CommentSpan& comment : findComments(code)) texts.push_back({comment.textBegin - 1, comment.textEnd});
  if (texts.empty()) return join(std::move(code));
  // The stand-ins' texts are views into `code`, which stays as it is.
  ProtectedCode hidden = ProtectLiterals(code, texts);
  return RestoreLiterals(join(std::move(hidden.code)), hidden.literals);
}

// `visible` is the code with its strings, read for the Lasso mark.
std::string Squeeze(std::string code, std::string_view name, std::string_view visible,
                    const LassoCommentFinder& lassoComments) {
  code = TabPass(std::move(code));
  code = BlankPasses(std::move(code), kScriptBlankRound);
  if (SqueezerSettings::AllReturnsMode()) code = ReturnPass(std::move(code), HoldsSlashesOrHash);
  code = ClosingBracePairPass(std::move(code));
  code = DoubleReturnPass(std::move(code));
  const bool namedLasso = InStr(name, ".las") > 0;
  if (SqueezerSettings::AllReturnsMode() && (namedLasso || InStr(visible, "?LassoScript") > 0))
    code = JoinLassoLines(std::move(code), namedLasso, lassoComments);
  return code;
}

std::vector<CommentSpan> NoLassoComments(std::string_view) { return {}; }

std::string SqueezeOutsideStrings(std::string_view original, std::string_view name, ProtectedCode strings,
                                  const LassoCommentFinder& lassoComments) {
  return RestoreLiterals(Squeeze(std::move(strings.code), name, original, lassoComments), strings.literals);
}

bool IsLassoPage(std::string_view name) { return ServerPageOf(name) == ServerPage::Lasso; }

}  // namespace

std::string OptimizePHP(std::string_view original, std::string_view name) {
  if (InStr(name, ".php") > 0)
    return SqueezeOutsideStrings(original, name, ProtectServerCodeStrings(original, ServerCodeStart::InMarkup),
                                 NoLassoComments);
  // An ASP, JSP or Lasso page read as one text, or the ASP blocks written
  // in the server or applet elements of such a page.
  const std::vector<LiteralDelimiters> strings = FindServerPageStrings(original, name);
  const LassoCommentFinder lassoComments =
      IsLassoPage(name) ? LassoCommentFinder([](std::string_view code) { return ReadLassoPage(code).comments; })
                        : NoLassoComments;
  if (!strings.empty()) return SqueezeOutsideStrings(original, name, ProtectLiterals(original, strings), lassoComments);
  return Squeeze(std::string(original), name, original, lassoComments);
}

std::string OptimizePHPBlocks(std::string_view store, std::string_view name) {
  const bool lassoPage = IsLassoPage(name);
  const auto lassoComments = [lassoPage](std::string_view code) {
    std::vector<CommentSpan> comments;
    PrepareHandling::ForEachStoreBlock(code, [&](std::size_t blockStart, std::size_t blockEnd) {
      const std::string_view block = code.substr(blockStart, blockEnd - blockStart);
      if (!IsLassoStoreBlock(block, lassoPage)) return;
      std::vector<CommentSpan> found;
      FindLassoStrings(block, &found);
      for (const CommentSpan& comment : found)
        comments.push_back({blockStart + comment.opening, blockStart + comment.textBegin, blockStart + comment.textEnd,
                            blockStart + comment.end});
    });
    return comments;
  };
  return SqueezeOutsideStrings(store, name, ProtectPhpStoreStrings(store, lassoPage), lassoComments);
}

std::string OptimizeASPBlocks(std::string_view store, std::string_view name) {
  return SqueezeOutsideStrings(store, name, ProtectAspStoreStrings(store, name), NoLassoComments);
}

}  // namespace OptimizeModule
