#include "page/RecombinedPageFixes.h"

#include "core/GlobalThings.h"
#include "optimizers/CodeLiterals.h"
#include "optimizers/RareByteFinder.h"
#include "optimizers/ServerPageStrings.h"
#include "page/ElementStretches.h"
#include "page/MarkupReading.h"
#include "page/PageNameTests.h"
#include "page/TagReading.h"
#include "platform/text/AnyTextFinder.h"
#include "platform/text/Strings.h"
#include "platform/text/TextFinder.h"
#include "settings/PrefsSettings.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace OptimizeModule {
namespace {

using Platform::ReplaceAllB;

// Object and param tags right behind another tag start a line of their own.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kObjectLineStarts = {{
    {"><OBJECT", ">\r<OBJECT"},
    {"><object", ">\r<object"},
    {"><PARAM", ">\r<PARAM"},
    {"><param", ">\r<param"},
    {"></OBJECT>", ">\r</OBJECT>"},
    {"></object>", ">\r</object>"},
    {"></PARAM>", ">\r</PARAM>"},
    {"></param>", ">\r</param>"},
}};

// NBSP is the no-break space as UTF-8, the bytes C2 A0.
constexpr std::string_view kBumper = "class=\"bumper\">\xC2\xA0</div><div";
constexpr std::string_view kNavLayer = "id=\"nav_layer\"><div style";

// A search text whose first occurrence, byte for byte, with its last tag,
// "<div", a tag of the markup, gets a blank in front of that tag. It is
// found by a byte that pages seldom hold.
struct DivSpacing {
  PrepareHandling::RareByteFinder finder;
  std::size_t divOffset;  // where that tag begins in the search text

  DivSpacing(std::string_view find, char rare) : finder(find, find.find(rare)), divOffset(find.find("><div") + 1) {}

  std::string SpaceFirstIn(std::string text) const {
    std::size_t position = finder.FindIn(text);
    if (position == PrepareHandling::RareByteFinder::npos) return text;
    // The same bytes in a script's string or a preformatted text are no
    // markup.
    const MarkupLayout layout = ReadMarkupLayout(text);
    for (; position != PrepareHandling::RareByteFinder::npos; position = finder.FindIn(text, position + 1)) {
      if (layout.TagAt(position + divOffset) == nullptr) continue;
      text.insert(position + divOffset, 1, ' ');
      break;
    }
    return text;
  }
};

bool HoldsBlankLines(std::string_view text) {
  static constexpr std::array<std::string_view, 2> kBlankLines = {"\r\r", "\r \r"};
  static const Platform::AnyTextFinder blankLines(kBlankLines, Platform::CaseMode::Exact);
  return blankLines.FoundIn(text);
}

// Whether one of the rows' spellings stands in the text as written. Each
// names "object" or "param": the rows are compared only where one of the
// names, letter case ignored, stands.
bool HoldsObjectRow(std::string_view text) {
  using Platform::CaseMode, Platform::TextFinder;
  static const std::array<TextFinder, 2> names{TextFinder("object", CaseMode::IgnoreCase),
                                               TextFinder("param", CaseMode::IgnoreCase)};
  const auto rowAround = [text](std::size_t name) {
    return std::any_of(kObjectLineStarts.begin(), kObjectLineStarts.end(), [&](const auto& row) {
      const std::size_t nameOffset = row.first.find_first_not_of("></");
      return name >= nameOffset && text.substr(name - nameOffset).starts_with(row.first);
    });
  };
  for (const TextFinder& name : names)
    for (std::size_t hit = name.FindIn(text); hit != TextFinder::npos; hit = name.FindIn(text, hit + 1))
      if (rowAround(hit)) return true;
  return false;
}

// The page with a CR before each object and param tag of its markup that
// a ">" stands right before, spelled as a row spells it.
std::string WithObjectLines(std::string_view text) {
  const MarkupLayout layout = ReadMarkupLayout(text);
  std::string fixed;
  // Each row adds one CR: a little room beyond the page's size keeps the
  // result from being copied as it grows.
  fixed.reserve(text.size() + text.size() / 64);
  std::size_t done = 0;
  for (const TagPlace& tag : layout.tags) {
    if (tag.open == 0 || text[tag.open - 1] != '>' ||
        !(TagIsNamed(text, tag, "object") || TagIsNamed(text, tag, "param")))
      continue;
    const std::string_view tagText = text.substr(tag.open, tag.end - tag.open);
    const bool spelledAsARow = std::any_of(kObjectLineStarts.begin(), kObjectLineStarts.end(), [&](const auto& row) {
      const std::string_view spelling = row.first.substr(1);
      return tag.isEndTag ? tagText == spelling : tagText.starts_with(spelling);
    });
    if (!spelledAsARow) continue;
    fixed.append(text.substr(done, tag.open - done)).push_back('\r');
    done = tag.open;
  }
  fixed.append(text.substr(done));
  return fixed;
}

// The stretch is copied once and its lines dropped where they lie.
void AppendWithoutBlankLines(std::string_view stretch, std::string& out) {
  if (!HoldsBlankLines(stretch)) {
    out.append(stretch);
    return;
  }
  out.append(ReplaceAllB(ReplaceAllB(std::string(stretch), "\r \r", "\r"), "\r\r", "\r"));
}

// A value's empty lines are data. Code without a blank line is written as
// it stands: none of its values can hold one either.
void AppendCodeWithoutBlankLines(std::string_view code, char /*next*/, std::string& out) {
  if (!HoldsBlankLines(code)) {
    out.append(code);
    return;
  }
  WriteOutsideAttributeValues(code, HoldsBlankLines, AppendWithoutBlankLines, out);
}

// A script literal's empty lines are data too. A literal waits behind a
// stand-in between its own delimiters, which are no white space, so a
// stretch without a blank line shows none to the code's writer either
// and is written as it stands.
void AppendStretchWithoutBlankLines(std::string_view stretch, char /*next*/, std::string& out) {
  if (!HoldsBlankLines(stretch)) {
    out.append(stretch);
    return;
  }
  WriteOutsideScriptLiterals(stretch, AppendCodeWithoutBlankLines, out);
}

// Whether the text holds server code: "<%", or "<?" that opens no XML
// declaration.
bool HoldsServerCode(std::string_view text) {
  static const Platform::TextFinder aspOpener("<%", Platform::CaseMode::Exact),
      phpOpener("<?", Platform::CaseMode::Exact);
  if (aspOpener.FoundIn(text)) return true;
  for (std::size_t at = phpOpener.FindIn(text); at != Platform::TextFinder::npos; at = phpOpener.FindIn(text, at + 1))
    if (!Platform::SameText(text.substr(at + 2, 3), "xml")) return true;
  return false;
}

// `change` applied to the text with the inside of its server code blocks
// and the strings of its ASP, JSP or ColdFusion code hidden: an empty line
// in a heredoc, a text block or a string across lines is its value.
std::string ChangeOutsideServerCode(std::string text, const std::function<std::string(std::string)>& change) {
  std::vector<SqueezerPasses::LiteralDelimiters> hidden;
  if (HoldsServerCode(text))
    for (const NonMarkupStretch& block : ReadMarkupLayout(text).serverBlocks)
      hidden.push_back({block.begin - 1, block.end});
  hidden = SqueezerPasses::WithServerPageStrings(std::move(hidden), text, GlobalThings::PageName);
  if (hidden.empty()) return change(std::move(text));
  const SqueezerPasses::ProtectedCode protectedText = SqueezerPasses::ProtectLiterals(text, hidden);
  return SqueezerPasses::RestoreLiterals(change(protectedText.code), protectedText.literals);
}

// `change` applied to the inside of each PHP or ASP block of the text.
std::string ChangeInsideServerCode(std::string text, const std::function<std::string(std::string_view)>& change) {
  const MarkupLayout layout = ReadMarkupLayout(text);
  if (layout.serverBlocks.empty()) return text;
  std::string result;
  result.reserve(text.size());
  std::size_t done = 0;
  for (const NonMarkupStretch& block : layout.serverBlocks) {
    result.append(text, done, block.begin - done);
    result.append(change(std::string_view(text).substr(block.begin, block.end - block.begin)));
    done = block.end;
  }
  result.append(text, done);
  return result;
}

// The tags of the markup that are "<NOOP>" or "</NOOP>", letter case
// ignored, go.
std::string RemoveNoopTags(std::string text) {
  const MarkupLayout layout = ReadMarkupLayout(text);
  std::string result;
  result.reserve(text.size());
  std::size_t done = 0;
  for (const TagPlace& tag : layout.tags) {
    const std::string_view tagText = std::string_view(text).substr(tag.open, tag.end - tag.open);
    if (!Platform::SameText(tagText, "<NOOP>") && !Platform::SameText(tagText, "</NOOP>")) continue;
    result.append(text, done, tag.open - done);
    done = tag.end;
  }
  result.append(text, done);
  return result;
}

}  // namespace

std::string FixRecombinedPage(std::string text) {
  static const PrepareHandling::RareByteFinder phpImplode("<?php echo implode", 1);
  static const Platform::TextFinder noopTagEnd("noop>", Platform::CaseMode::IgnoreCase);
  // The line end before a PHP block's "?>", never the same bytes in text.
  if (phpImplode.FindIn(text) != PrepareHandling::RareByteFinder::npos)
    text = ChangeInsideServerCode(std::move(text), [](std::string_view code) {
      return code.ends_with(" \r") ? std::string(code.substr(0, code.size() - 1)) : std::string(code);
    });
  // Both tags end in "NOOP>": a page without it has neither.
  if (noopTagEnd.FoundIn(text)) text = RemoveNoopTags(std::move(text));
  if (HoldsBlankLines(text)) {
    text = ChangeOutsideServerCode(std::move(text), [](std::string page) {
      // One result for the nested walks, so the page is held at most twice.
      std::string fixed;
      fixed.reserve(page.size());
      WriteOutsideElements(page, kShownAsWritten, AppendStretchWithoutBlankLines, fixed);
      return fixed;
    });
  }
  if (!text.empty() && text.front() == '\r') text.erase(0, 1);
  if (HoldsObjectRow(text) && !PageNameHolds(NamePart::JS) && !PageNameHolds(NamePart::VBS) &&
      !PageNameHolds(NamePart::ASP) && !PageNameHolds(NamePart::PHP))
    text = WithObjectLines(text);
  static const DivSpacing bumper(kBumper, '\xA0'), navLayer(kNavLayer, '_');
  return navLayer.SpaceFirstIn(bumper.SpaceFirstIn(std::move(text)));
}

}  // namespace OptimizeModule
