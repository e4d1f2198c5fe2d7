#include "page/PhpFileBlocks.h"

#include "core/GlobalThings.h"
#include "optimizers/ServerCodeStrings.h"
#include "page/CodeComments.h"
#include "page/CodeOptimizerDispatch.h"
#include "page/HtmlBytes.h"
#include "page/PageNameTests.h"
#include "page/TemplateComments.h"
#include "page/TemplateTags.h"
#include "platform/text/Strings.h"
#include "settings/PrefsSettings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <utility>

namespace OptimizeModule {
namespace {

constexpr std::string_view kOpener = "<?", kCloser = "?>";
constexpr std::size_t npos = std::string_view::npos;

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// The line end that stands at `at`, as PHP reads one: CR LF, LF or CR.
std::string_view LineEndAt(std::string_view text, std::size_t at) {
  if (at >= text.size() || !IsLineEnd(text[at])) return {};
  return text.substr(at, text.compare(at, 2, "\r\n") == 0 ? 2 : 1);
}

bool IsClosed(std::string_view code) {
  return code.size() >= kOpener.size() + kCloser.size() && code.ends_with(kCloser);
}

// Where the stand-in at `at` ends and which block it names; nothing when no
// stand-in of the next block stands there. The comment remover may have
// ended the code a stand-in holds with a line end, in the store of a
// page's PHP blocks.
std::optional<std::size_t> StandInEnd(std::string_view text, std::size_t at, std::size_t expected) {
  const char* const first = text.data() + at + kOpener.size();
  std::size_t index = 0;
  const auto [last, error] = std::from_chars(first, text.data() + text.size(), index);
  if (error != std::errc() || index != expected) return std::nullopt;
  std::size_t end = static_cast<std::size_t>(last - text.data());
  while (end < text.size() && (text[end] == ' ' || text[end] == '\t' || IsLineEnd(text[end]))) ++end;
  if (text.compare(end, kCloser.size(), kCloser) != 0) return std::nullopt;
  return end + kCloser.size();
}

// The code passes that a page's PHP store gets, over each block's code.
// The blocks go over joined, Chr(2) apart, which no pass reads or writes
// and which stands between them as markup; only a block that holds one of
// its own, or blocks that a pass left joined otherwise, go over one by one.
void RunCodePasses(std::vector<HiddenBlock*>& blocks, const PageCall& call) {
  const auto passes = [&call](std::string code) {
    const bool endedInLineEnd = !code.empty() && IsLineEnd(code.back());
    code = StripCodeFileComments(std::move(code), call);
    // What the "#" comments' removal can leave of a run of them.
    if (PrefsSettings::IsOn("RemoveCommentsJS")) code = Platform::ReplaceAllB(std::move(code), "#\r#\r", "");
    code = SqueezeCodeFile(std::move(code), call);
    // The comment remover ends the code it is given with a line end, which
    // would come back behind the last "?>".
    if (!endedInLineEnd && !code.empty() && code.back() == '\r') code.pop_back();
    return code;
  };
  constexpr char kApart = '\x02';
  const bool joinable = std::none_of(blocks.begin(), blocks.end(), [](const HiddenBlock* block) {
    return block->code.find(kApart) != std::string::npos;
  });
  if (joinable) {
    std::string joined;
    for (const HiddenBlock* block : blocks) joined.append(block == blocks.front() ? "" : "\x02").append(block->code);
    const std::string worked = passes(std::move(joined));
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
      const std::size_t apart = worked.find(kApart, start);
      parts.push_back(std::string_view(worked).substr(start, apart == npos ? npos : apart - start));
      if (apart == npos) break;
      start = apart + 1;
    }
    if (parts.size() == blocks.size()) {
      for (std::size_t k = 0; k < blocks.size(); ++k) blocks[k]->code = parts[k];
      return;
    }
  }
  for (HiddenBlock* block : blocks) block->code = passes(std::move(block->code));
}

// A stretch of the text that waits behind a stand-in.
struct BlockStretch {
  std::size_t begin, end;
  bool isPhpCode, isTemplateTag;
};

std::vector<BlockStretch> PhpBlockStretches(std::string_view text) {
  std::vector<BlockStretch> stretches;
  for (const SqueezerPasses::Stretch& block :
       SqueezerPasses::ScanServerCode(text, SqueezerPasses::ServerCodeStart::InMarkup).blocks)
    stretches.push_back({block.begin, block.end, true, false});
  return stretches;
}

// The stretches with each behind its stand-in, appended to `blocks`.
std::string HideStretches(std::string_view text, const std::vector<BlockStretch>& stretches,
                          std::vector<HiddenBlock>& blocks) {
  if (stretches.empty()) return std::string(text);
  std::string hidden;
  hidden.reserve(text.size());
  std::size_t copied = 0;
  for (const BlockStretch& stretch : stretches) {
    const std::string_view code = text.substr(stretch.begin, stretch.end - stretch.begin);
    const std::string_view taken =
        stretch.isPhpCode && IsClosed(code) ? LineEndAt(text, stretch.end) : std::string_view();
    hidden.append(text, copied, stretch.begin - copied)
        .append(kOpener)
        .append(std::to_string(blocks.size()))
        .append(kCloser);
    const bool isTextBrace = !stretch.isPhpCode && !stretch.isTemplateTag;
    blocks.push_back({stretch.isTemplateTag ? TemplateTagAsWritten(code) : std::string(code), std::string(taken),
                      stretch.isPhpCode, isTextBrace ? text[stretch.end] : '\0'});
    copied = stretch.end + taken.size();
  }
  return hidden.append(text, copied);
}

}  // namespace

bool OpensPhpCode(std::string_view text) {
  if (!text.starts_with(kOpener) || text.size() == kOpener.size()) return false;
  const char next = text[kOpener.size()];
  return next == '=' || IsHtmlWhiteSpace(next) || Platform::SameText(text.substr(kOpener.size(), 3), "php");
}

bool IsPhpFile() { return PageNameHolds(NamePart::PHP) && !EndsInCodeExtension(GlobalThings::PageName); }

bool HidesPageBlocks() { return IsPhpFile() || PageNameHolds(NamePart::TPL); }

std::string HidePhpBlocks(std::string_view text, std::vector<HiddenBlock>& blocks) {
  return HideStretches(text, PhpBlockStretches(text), blocks);
}

std::string HidePageBlocks(std::string_view text, std::vector<HiddenBlock>& blocks) {
  const bool templatePage = PageNameHolds(NamePart::TPL);
  std::vector<BlockStretch> stretches =
      IsPhpFile() || templatePage ? PhpBlockStretches(text) : std::vector<BlockStretch>();
  if (templatePage) {
    // PHP code is the server's, which the page road reads as such also
    // where it is no PHP file's: no tag is read into it.
    // On a page that is no PHP file, only what opens code to a PHP server
    // is code: a script's "'TT<?list'" is the engine's text.
    std::vector<SqueezerPasses::Stretch> phpBlocks;
    for (const BlockStretch& stretch : stretches)
      if (IsPhpFile() || OpensPhpCode(text.substr(stretch.begin))) phpBlocks.push_back({stretch.begin, stretch.end});
    if (!IsPhpFile()) stretches.clear();
    for (const TemplateStretch& found : FindTemplateStretches(text, phpBlocks))
      stretches.push_back({found.begin, found.end, false, found.isTag});
    std::sort(stretches.begin(), stretches.end(),
              [](const BlockStretch& a, const BlockStretch& b) { return a.begin < b.begin; });
  }
  return HideStretches(text, stretches, blocks);
}

std::optional<std::string> RestorePhpBlocks(std::string_view text, const std::vector<HiddenBlock>& blocks) {
  std::string restored;
  restored.reserve(text.size() + text.size() / 2);
  std::size_t copied = 0, next = 0;
  for (std::size_t at = text.find(kOpener); at != npos; at = text.find(kOpener, at + 1)) {
    // A stand-in's number follows its "<?"; the page's own "<?xml" on a
    // template page, which holds no PHP code, is no stand-in.
    if (at + kOpener.size() < text.size() && !std::isdigit(static_cast<unsigned char>(text[at + kOpener.size()])))
      continue;
    const std::optional<std::size_t> end = next < blocks.size() ? StandInEnd(text, at, next) : std::nullopt;
    if (!end) return std::nullopt;
    const HiddenBlock& block = blocks[next++];
    restored.append(text, copied, at - copied).append(block.code).append(block.takenLineEnd);
    if (block.spaceAfter != '\0' && (*end == text.size() || !IsTemplateWhiteSpace(text[*end])))
      restored.push_back(block.spaceAfter);
    // A line end right behind a block where PHP took none would be taken
    // now: a second one keeps it for the browser.
    if (block.takenLineEnd.empty() && IsClosed(block.code)) restored.append(LineEndAt(text, *end));
    copied = *end;
  }
  if (next != blocks.size()) return std::nullopt;
  return restored.append(text, copied);
}

std::string RunPageBlockHiding(std::string text, PageCall& call) {
  if (!HidesPageBlocks()) return text;
  call.blocksHidden = true;
  if (PageNameHolds(NamePart::TPL) && PrefsSettings::IsOn("RemoveCommentsJS"))
    text = StripTemplateComments(std::move(text));
  return HidePageBlocks(text, call.hiddenBlocks);
}

std::string RunPageBlockRestoring(std::string text, PageCall& call) {
  // A damaged page is written as its compacted copy, which holds its blocks.
  if (!call.blocksHidden || call.damagedPageText) return text;
  std::vector<HiddenBlock*> phpBlocks;
  for (HiddenBlock& block : call.hiddenBlocks)
    if (block.isPhpCode) phpBlocks.push_back(&block);
  if (!phpBlocks.empty()) RunCodePasses(phpBlocks, call);
  std::optional<std::string> restored = RestorePhpBlocks(text, call.hiddenBlocks);
  if (!restored) {
    GlobalThings::isCorrupt = true;
    return text;
  }
  return std::move(*restored);
}

}  // namespace OptimizeModule
