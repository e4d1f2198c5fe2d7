#include "page/DelimiterSpacing.h"

#include "platform/text/Strings.h"

#include <array>

namespace OptimizeModule {
namespace {

struct Row {
  std::string_view find;
  std::string_view replacement;
};

// Each row is its own scan, in this order: a later row may match what an
// earlier one wrote ("//" + TAB + "<script" becomes "// <script", and then
// a line break before the tag).
constexpr std::array<Row, 4> kServerAndCommentRows = {{
    {"?> \r", "?>\r"},
    {"//\t", "// "},
    {"#\t", "# "},
    {"%> \r", "%>\r"},
}};
constexpr std::array<Row, 2> kTabBeforeScriptRows = {{{"\t<script", "\r<script"}, {"\t<SCRIPT", "\r<SCRIPT"}}};
constexpr std::array<Row, 2> kBlankBeforeScriptRows = {{{" <script", "\r<script"}, {" <SCRIPT", "\r<SCRIPT"}}};
constexpr std::array<Row, 2> kTagBeforeScriptRows = {{{"><script", ">\r<script"}, {"><SCRIPT", ">\r<SCRIPT"}}};

template <std::size_t N>
std::string ReplaceRows(std::string text, const std::array<Row, N>& rows) {
  for (const Row& row : rows) text = Platform::ReplaceAllB(std::move(text), row.find, row.replacement);
  return text;
}

// A text that begins with a script tag in either letter case gets a CR
// before the first tag written exactly as `spelling`.
std::string BreakBeforeLeadingScript(std::string text, std::string_view spelling) {
  if (!Platform::SameText(std::string_view(text).substr(0, spelling.size()), spelling)) return text;
  return Platform::ReplaceB(text, spelling, "\r" + std::string(spelling));
}

}  // namespace

std::string PrepareCodeDelimiters(std::string text, std::string_view name) {
  const bool isScriptFile = Platform::InStr(name, ".js") != 0;
  // The PHP openers are matched in any letter case and written "<?php".
  if (Platform::InStr(text, "<?php") != 0) {
    text = Platform::ReplaceAll(std::move(text), "<?php\t", "<?php\r");
    text = Platform::ReplaceAll(std::move(text), "<?php \r", "<?php\r");
  }
  text = ReplaceRows(std::move(text), kServerAndCommentRows);
  text = ReplaceRows(std::move(text), kTabBeforeScriptRows);
  if (!isScriptFile) text = ReplaceRows(std::move(text), kBlankBeforeScriptRows);
  text = ReplaceRows(std::move(text), kTagBeforeScriptRows);
  text = BreakBeforeLeadingScript(std::move(text), "<script");
  text = BreakBeforeLeadingScript(std::move(text), "<SCRIPT");
  if (isScriptFile) text = Platform::ReplaceAllB(std::move(text), "var\t", "var ");
  text = Platform::ReplaceAllB(std::move(text), "\x0B", "");
  return Platform::ReplaceAllB(std::move(text), "\x0C", "");
}

}  // namespace OptimizeModule
