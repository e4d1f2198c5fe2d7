#include "page/TagSpacing.h"

#include "page/BlockSeparation.h"
#include "page/HtmlBytes.h"
#include "page/TagReading.h"
#include "platform/text/Strings.h"

#include <array>
#include <utility>

namespace OptimizeModule {
namespace {

// Applied in this order, each to every occurrence in a stretch of a tag.
constexpr std::array<std::pair<std::string_view, std::string_view>, 13> kRows{{
    {" >", ">"},
    {"HREF =", "HREF="},
    {"href =", "href="},
    {"HREF= ", "HREF="},
    {"href= ", "href="},
    {"SRC =", "SRC="},
    {"src =", "src="},
    {"SRC= ", "SRC="},
    {"src= ", "src="},
    {"DATA =", "DATA="},
    {"data =", "data="},
    {"DATA= ", "DATA="},
    {"data= ", "data="},
}};

// A stretch of a tag outside its quoted values, with the rows applied;
// most stretches have no blank that a row takes and are copied.
// `blankBesideEquals` says whether the stretch holds " =" or "= ".
void AppendTightened(std::string& result, std::string_view stretch, bool blankBesideEquals) {
  const bool blankBeforeClose = stretch.ends_with(" >");
  if (!blankBeforeClose && !blankBesideEquals) {
    result.append(stretch);
    return;
  }
  std::string changed(stretch);
  for (const auto& [find, replacement] : kRows) changed = Platform::ReplaceAllB(std::move(changed), find, replacement);
  result.append(changed);
}

// Where a tag opens at `open` (a "<" that a letter, or "/" and a letter,
// follows), the offset just past its closing ">", or the text's end; the
// stretches outside quoted values are tightened into `result`, the values
// copied.
std::size_t AppendTag(std::string& result, std::string_view text, std::size_t open) {
  std::size_t stretchStart = open;
  char lastCode = '\0';  // the last byte outside values that is not white space
  bool blankBesideEquals = false;
  for (std::size_t i = open + 1; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '>') {
      AppendTightened(result, text.substr(stretchStart, i + 1 - stretchStart), blankBesideEquals);
      return i + 1;
    }
    // A blank after "=" is no quote or ">", so it lies in the same stretch.
    if (c == '=' && ((i > stretchStart && text[i - 1] == ' ') || (i + 1 < text.size() && text[i + 1] == ' ')))
      blankBesideEquals = true;
    if ((c == '"' || c == '\'') && lastCode == '=') {
      AppendTightened(result, text.substr(stretchStart, i - stretchStart), blankBesideEquals);
      blankBesideEquals = false;
      const std::size_t close = text.find(c, i + 1);
      if (close == std::string_view::npos) {
        result.append(text.substr(i));
        return text.size();
      }
      result.append(text.substr(i, close + 1 - i));
      stretchStart = close + 1;
      i = close;
      lastCode = c;
      continue;
    }
    if (!IsHtmlWhiteSpace(c)) lastCode = c;
  }
  // A tag the text ends in: the browser drops it, so it may as well stay.
  result.append(text.substr(stretchStart));
  return text.size();
}

}  // namespace

std::string TightenTagSpacing(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  std::size_t done = 0;
  for (std::size_t open = text.find('<'); open != std::string_view::npos; open = text.find('<', done)) {
    if (OpensTag(text, open)) {
      result.append(text.substr(done, open - done));
      done = AppendTag(result, text, open);
    } else {
      const std::size_t next = SkipNonTag(text, open);
      result.append(text.substr(done, next - done));
      done = next;
    }
  }
  result.append(text.substr(done));
  return result;
}

std::string RunTagSpacing(std::string text) {
  // Every row takes a blank beside ">" or "=".
  const bool holdsBlankBesideSign =
      Platform::InStrB(text, " >") != 0 || Platform::InStrB(text, " =") != 0 || Platform::InStrB(text, "= ") != 0;
  return isSeparated && holdsBlankBesideSign ? TightenTagSpacing(text) : text;
}

}  // namespace OptimizeModule
