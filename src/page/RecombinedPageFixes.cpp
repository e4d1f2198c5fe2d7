#include "page/RecombinedPageFixes.h"

#include "optimizers/RareByteFinder.h"
#include "page/ElementStretches.h"
#include "page/PageNameTests.h"
#include "page/TagReading.h"
#include "platform/text/AnyTextFinder.h"
#include "platform/text/Strings.h"
#include "platform/text/TextFinder.h"
#include "settings/PrefsSettings.h"

#include <algorithm>
#include <array>
#include <utility>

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

// A search text whose first occurrence, byte for byte, gets a blank in
// front of its last tag, "<div". It is found by a byte that pages seldom
// hold.
struct DivSpacing {
  PrepareHandling::RareByteFinder finder;
  std::size_t divOffset;  // where that tag begins in the search text

  DivSpacing(std::string_view find, char rare) : finder(find, find.find(rare)), divOffset(find.find("><div") + 1) {}

  std::string SpaceFirstIn(std::string text) const {
    const std::size_t position = finder.FindIn(text);
    if (position != PrepareHandling::RareByteFinder::npos) text.insert(position + divOffset, 1, ' ');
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

// Appends a stretch outside script and style elements with its object and
// param tags on lines of their own.
void AppendWithObjectLines(std::string_view stretch, char /*next*/, std::string& out) {
  if (!HoldsObjectRow(stretch)) {
    out.append(stretch);
    return;
  }
  std::string changed(stretch);
  for (const auto& [find, replacement] : kObjectLineStarts)
    changed = ReplaceAllB(std::move(changed), find, replacement);
  out.append(changed);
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

}  // namespace

std::string FixRecombinedPage(std::string text) {
  static const PrepareHandling::RareByteFinder phpImplode("<?php echo implode", 1);
  static const Platform::TextFinder noopTagEnd("noop>", Platform::CaseMode::IgnoreCase);
  if (phpImplode.FindIn(text) != PrepareHandling::RareByteFinder::npos)
    text = ReplaceAllB(std::move(text), " \r?>", " ?>");
  // Both tags end in "NOOP>": a page without it has neither.
  if (noopTagEnd.FoundIn(text))
    text = Platform::ReplaceAll(Platform::ReplaceAll(std::move(text), "<NOOP>", ""), "</NOOP>", "");
  if (HoldsBlankLines(text)) {
    // One result for the nested walks, so the page is held at most twice.
    std::string fixed;
    fixed.reserve(text.size());
    WriteOutsideElements(text, kShownAsWritten, AppendStretchWithoutBlankLines, fixed);
    text = std::move(fixed);
  }
  if (!text.empty() && text.front() == '\r') text.erase(0, 1);
  if (HoldsObjectRow(text) && !PageNameHolds(NamePart::JS) && !PageNameHolds(NamePart::VBS) &&
      !PageNameHolds(NamePart::ASP) && !PageNameHolds(NamePart::PHP)) {
    // Each row adds one CR: a little room beyond the page's size keeps the
    // result from being copied as it grows.
    std::string fixed;
    fixed.reserve(text.size() + text.size() / 64);
    WriteOutsideElements(text, kCodeElements, AppendWithObjectLines, fixed);
    text = std::move(fixed);
  }
  static const DivSpacing bumper(kBumper, '\xA0'), navLayer(kNavLayer, '_');
  return navLayer.SpaceFirstIn(bumper.SpaceFirstIn(std::move(text)));
}

}  // namespace OptimizeModule
