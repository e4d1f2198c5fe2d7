#include "page/CodeFileData.h"

#include "core/GlobalThings.h"
#include "optimizers/CodeLiterals.h"
#include "optimizers/CodeReading.h"
#include "optimizers/ServerCodeStrings.h"
#include "optimizers/ServerPageStrings.h"
#include "page/PageNameTests.h"
#include "page/PhpFileBlocks.h"
#include "platform/text/TextFinder.h"

#include <optional>
#include <vector>

namespace OptimizeModule {
namespace {

using namespace SqueezerPasses;

// Each block keeps its "<?" and its "?>" in sight, so the markup passes see
// the same neighbours as before.
std::vector<LiteralDelimiters> PhpBlocks(std::string_view text) {
  constexpr std::size_t kDelimiter = 2;
  std::vector<LiteralDelimiters> blocks;
  for (const Stretch& block : ScanServerCode(text, ServerCodeStart::InMarkup).blocks) {
    const bool closed =
        block.end - block.begin >= 2 * kDelimiter && text.substr(block.end - kDelimiter, kDelimiter) == "?>";
    blocks.push_back({block.begin + 1, closed ? block.end - kDelimiter : text.size()});
  }
  return blocks;
}

// What hides the data of a text that is not a PHP file: the literals of a
// script or a style sheet as its name tells, the strings of the ASP or JSP
// blocks of a page read as one text (a JSP page's name holds ".js"), and
// a page's PHP blocks, which its server runs whatever the page's name. None
// for a text that has neither.
std::optional<ProtectedCode> HideScriptAndServerPageData(std::string_view text) {
  static const Platform::TextFinder phpOpening("<?", Platform::CaseMode::Exact);
  LiteralFinder find = nullptr;
  if (PageNameHolds(NamePart::CSS))
    find = FindStyleSheetStrings;
  else if (PageNameHolds(NamePart::JS) || PageNameHolds(NamePart::VBS))
    find = FindScriptLiterals;
  std::vector<LiteralDelimiters> strings = FindServerPageStrings(text, GlobalThings::PageName);
  if (find == nullptr && phpOpening.FoundIn(text)) strings = JoinLiterals(PhpBlocks(text), strings);
  if (find == nullptr && strings.empty()) return std::nullopt;
  if (find != nullptr) strings = strings.empty() ? find(text) : JoinLiterals(find(text), strings);
  return ProtectLiterals(text, strings);
}

}  // namespace

CodeReader CodeFileReader() {
  if (PageNameHolds(NamePart::PHP)) return ReadPhpFile;
  if (PageNameHolds(NamePart::CSS)) return ReadStyleSheet;
  if (ServerPageOf(GlobalThings::PageName) == ServerPage::Jsp) return ReadJspFile;
  if (PageNameHolds(NamePart::JS)) return ReadScript;
  if (PageNameHolds(NamePart::VBS)) return ReadVBScript;
  if (PageNameHolds(NamePart::ASP)) return ReadAspFile;
  if (ServerPageOf(GlobalThings::PageName) == ServerPage::Lasso) return ReadLassoFile;
  return nullptr;
}

std::string ChangeOutsideCodeData(const std::string& text, const std::function<std::string(std::string)>& change) {
  // A PHP file's blocks wait behind stand-ins already (PhpFileBlocks.h).
  std::optional<ProtectedCode> hidden = IsPhpFile() ? std::nullopt : HideScriptAndServerPageData(text);
  if (!hidden) return change(text);
  return RestoreLiterals(change(std::move(hidden->code)), hidden->literals);
}

std::string ChangeOutsideServerPageStrings(std::string text, const std::function<std::string(std::string)>& change) {
  const std::vector<LiteralDelimiters> strings = FindServerPageStrings(text, GlobalThings::PageName);
  if (strings.empty()) return change(std::move(text));
  ProtectedCode hidden = ProtectLiterals(text, strings);
  return RestoreLiterals(change(std::move(hidden.code)), hidden.literals);
}

}  // namespace OptimizeModule
