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

bool HoldsObjectOrParam(std::string_view text) {
  static constexpr std::array<std::string_view, 2> kNames = {"object", "param"};
  static const Platform::AnyTextFinder names(kNames, Platform::CaseMode::IgnoreCase);
  return names.FoundIn(text);
}

// The stretch is copied once and its lines dropped where they lie.
void AppendWithoutBlankLines(std::string_view stretch, std::string& out) {
  if (!HoldsBlankLines(stretch)) {
    out.append(stretch);
    return;
  }
  out.append(ReplaceAllB(ReplaceAllB(std::string(stretch), "\r \r", "\r"), "\r\r", "\r"));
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
    WriteOutsideElements(
        text, kShownAsWritten,
        [](std::string_view stretch, char /*next*/, std::string& out) {
          // A script literal's empty lines, and a value's, are data.
          WriteOutsideScriptLiterals(
              stretch,
              [](std::string_view code, char /*next*/, std::string& into) {
                WriteOutsideAttributeValues(code, HoldsBlankLines, AppendWithoutBlankLines, into);
              },
              out);
        },
        fixed);
    text = std::move(fixed);
  }
  if (!text.empty() && text.front() == '\r') text.erase(0, 1);
  if (PageNameHolds(NamePart::PHP) && PrefsSettings::IsOn("RemoveCommentsJS"))
    text = ReplaceAllB(std::move(text), "#\r#\r", "");
  // The rows' spellings all hold "object" or "param", letter case ignored;
  // only a page that holds one of them as written changes.
  const bool holdsObjectRows = HoldsObjectOrParam(text) &&
                               std::any_of(kObjectLineStarts.begin(), kObjectLineStarts.end(),
                                           [&text](const auto& row) { return Platform::InStrB(text, row.first) != 0; });
  if (holdsObjectRows && !PageNameHolds(NamePart::JS) && !PageNameHolds(NamePart::VBS) &&
      !PageNameHolds(NamePart::ASP) && !PageNameHolds(NamePart::PHP)) {
    text = ChangeOutsideElements(text, kCodeElements, [](std::string_view stretch, char /*next*/) {
      std::string changed(stretch);
      for (const auto& [find, replacement] : kObjectLineStarts)
        changed = ReplaceAllB(std::move(changed), find, replacement);
      return changed;
    });
  }
  static const DivSpacing bumper(kBumper, '\xA0'), navLayer(kNavLayer, '_');
  return navLayer.SpaceFirstIn(bumper.SpaceFirstIn(std::move(text)));
}

}  // namespace OptimizeModule
