#include "optimizers/CommentRemover.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "optimizers/CommentPasses.h"
#include "optimizers/CommentScan.h"
#include "optimizers/InPlaceReplace.h"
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
// those too; `isStyleSheet` is asked only when that decides.
template <typename StyleSheetTest>
bool RemovesBlockComments(const StyleSheetTest& isStyleSheet) {
  static const PrefsSettings::Switch removeBlockCommentsJS("RemoveBlockCommentsJS");
  static const PrefsSettings::Switch removeCSScomments("RemoveCSScomments");
  if (removeCSScomments.IsOn()) return true;
  return removeBlockCommentsJS.IsOn() && !isStyleSheet();
}

// The code as the tests of its context read it, with its literals: as it
// was passed until a pass has changed it, then with the literals put back
// into the changed code, once per change.
class CodeAsSeen {
 public:
  // `literals` are those behind the stand-ins of `code`; none when `code`
  // holds its literals itself.
  CodeAsSeen(std::string_view asPassed, const std::string& code, const std::vector<std::string_view>* literals)
      : seen_(asPassed), code_(code), literals_(literals), sizeAsPassed_(code.size()) {}

  std::string_view Text() {
    if (!changed_) return seen_;
    changed_ = false;
    if (literals_ == nullptr) return seen_ = code_;
    restored_ = SqueezerPasses::RestoreAfterCommentPasses(code_, *literals_);
    restoredFrom_ = code_.size();
    return seen_ = restored_;
  }
  void CodeChanged() { changed_ = toldChanged_ = true; }
  // Whether the code is still as passed: no change was told, and the
  // passes that need not tell only remove bytes, so the size says it.
  bool Unchanged() const { return !toldChanged_ && code_.size() == sizeAsPassed_; }

  // The code with its literals put back, once the passes are done. Those
  // after the last change told only remove bytes, so code of the size it
  // had when last put back is still that code, and its text is the result.
  std::string Result() && {
    if (!changed_ && restoredFrom_ == code_.size()) return std::move(restored_);
    return SqueezerPasses::RestoreAfterCommentPasses(code_, *literals_);
  }

 private:
  std::string_view seen_;
  const std::string& code_;
  const std::vector<std::string_view>* literals_;
  std::string restored_;
  std::size_t restoredFrom_ = std::string::npos;
  std::size_t sizeAsPassed_;
  bool changed_ = false, toldChanged_ = false;
};

// The passes over `code`, whose literals may wait behind stand-ins, of
// the comment `forms` it has; `lineComments`: "RemoveCommentsJS" as read
// before the first pass.
void RemoveComments(std::string& code, std::string_view pageName, CodeAsSeen& seen, bool lineComments,
                    const SqueezerPasses::CommentForms& forms) {
  static const TextFinder doctype("!DOCTYPE", CaseMode::Exact), aspExtension(".asp", CaseMode::IgnoreCase),
      phpExtension(".php", CaseMode::IgnoreCase), cssExtension(".css", CaseMode::IgnoreCase),
      cssType("text/css", CaseMode::IgnoreCase);
  static const SqueezerPasses::ShortPatternFinder slashPair("//");
  // The slash passes and the block pass begin at a "/", and no pass
  // writes one: code without one is left to the other passes.
  const bool holdsSlash = code.find('/') != std::string::npos;
  if (lineComments) {
    // Both slash passes begin at a "//": without one they leave the code
    // as it is, and the code's context need not be read again.
    if (forms.slash && holdsSlash && slashPair.FindIn(code) != TextFinder::npos) {
      if (!doctype.FoundIn(seen.Text())) CommentPasses::NormaliseSlashes(code);
      CommentPasses::RemoveSlashComments(code);
      seen.CodeChanged();
    }
    if (forms.apostrophe && aspExtension.FoundIn(pageName)) {
      CommentPasses::RemoveApostropheComments(code);
      seen.CodeChanged();
    }
    // Every step of the hash pass looks for a "#".
    if (forms.hash && code.find('#') != std::string::npos &&
        (phpExtension.FoundIn(pageName) || IsPhpCode(seen.Text()))) {
      CommentPasses::RemoveHashComments(code);
      seen.CodeChanged();
    }
  }
  if (forms.block && holdsSlash &&
      RemovesBlockComments([&] { return cssExtension.FoundIn(pageName) || cssType.FoundIn(seen.Text()); }))
    CommentPasses::RemoveBlockComments(code);
  CommentPasses::CompactLineEnds(code);
}

}  // namespace

std::string RemoveScriptComments(std::string code, std::string_view pageName, CodeReader read) {
  static const PrefsSettings::Switch removeCommentsJS("RemoveCommentsJS");
  static const PrefsSettings::Switch removeBlockCommentsJS("RemoveBlockCommentsJS");
  const bool lineComments = removeCommentsJS.IsOn();
  if (!lineComments && !removeBlockCommentsJS.IsOn()) return code;
  // A comment on the last line needs a line end to be found; an XML text
  // is left as it ends.
  static const TextFinder xmlMark("xml ", CaseMode::Exact);
  if (!xmlMark.FoundIn(code)) code.push_back(CommentScan::CR);
  if (read == nullptr) {
    // Every mark is taken for the opening it looks like.
    CodeAsSeen seen(code, code, nullptr);
    RemoveComments(code, pageName, seen, lineComments, {true, true, true, true});
    return code;
  }
  const SqueezerPasses::CodeReading reading = read(code);
  SqueezerPasses::ProtectedCode hidden = SqueezerPasses::HideForCommentPasses(code, reading);
  CodeAsSeen seen(code, hidden.code, &hidden.literals);
  RemoveComments(hidden.code, pageName, seen, lineComments, reading.forms);
  if (seen.Unchanged()) return code;
  return std::move(seen).Result();
}

namespace CommentPasses {

namespace {

// What the replace-alls of three CRs and then of two CRs by one, each from
// left to right, leave of every run of CRs: a run of 3q + r becomes q + r,
// and that halved, rounding up. Runs never meet, so one scan does it.
void FoldReturnRuns(std::string& code) {
  using CommentScan::CR;
  static const SqueezerPasses::ShortPatternFinder kPair("\r\r");
  std::size_t hit = kPair.FindIn(code);
  if (hit == SqueezerPasses::ShortPatternFinder::npos) return;
  std::size_t written = hit, done = hit;
  for (; hit != SqueezerPasses::ShortPatternFinder::npos; hit = kPair.FindIn(code, done)) {
    std::memmove(code.data() + written, code.data() + done, hit - done);
    written += hit - done;
    done = std::min(code.find_first_not_of(CR, hit), code.size());
    const std::size_t run = done - hit, thirds = run / 3 + run % 3, kept = (thirds + 1) / 2;
    std::memset(code.data() + written, CR, kept);
    written += kept;
  }
  std::memmove(code.data() + written, code.data() + done, code.size() - done);
  code.resize(written + code.size() - done);
}

}  // namespace

void CompactLineEnds(std::string& code) {
  FoldReturnRuns(code);
  static const SqueezerPasses::ShortPatternFinder kBlankLine("\r \r");
  SqueezerPasses::ReplaceAllInPlace(code, kBlankLine, "\r");
  if (code.starts_with("\r\r")) code.erase(0, 2);
}

}  // namespace CommentPasses

}  // namespace OptimizeModule
