#include "page/TagSpacing.h"

#include "page/BlockSeparation.h"
#include "page/HtmlBytes.h"
#include "page/TagReading.h"
#include "platform/text/AnyTextFinder.h"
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

// The text with its tags tightened, built from the first stretch that
// changes on: most tags have no blank that a row takes, and the bytes
// between two changes are copied in one piece.
class TightenedText {
 public:
  explicit TightenedText(std::string_view text) : text_(text) {}

  // The stretch [start, end) of a tag outside its quoted values, with the
  // rows applied. `blankBesideEquals` says whether it holds " =" or "= ".
  void Tighten(std::size_t start, std::size_t end, bool blankBesideEquals) {
    const std::string_view stretch = text_.substr(start, end - start);
    if (!stretch.ends_with(" >") && !blankBesideEquals) return;
    std::string changed(stretch);
    for (const auto& [find, replacement] : kRows)
      changed = Platform::ReplaceAllB(std::move(changed), find, replacement);
    if (changed == stretch) return;
    if (copied_ == 0) result_.reserve(text_.size());
    result_.append(text_, copied_, start - copied_).append(changed);
    copied_ = end;
  }

  std::string Finish() && {
    if (copied_ == 0) return std::string(text_);
    return std::move(result_.append(text_, copied_));
  }

 private:
  std::string_view text_;
  std::string result_;
  std::size_t copied_ = 0;  // the text before this is in result_
};

// Where a tag opens at `open` (a "<" that a letter, or "/" and a letter,
// follows), the offset just past its closing ">", or the text's end; the
// stretches outside quoted values are tightened, the values left alone.
std::size_t TightenTag(TightenedText& tightened, std::string_view text, std::size_t open) {
  std::size_t stretchStart = open;
  char lastCode = '\0';  // the last byte outside values that is not white space
  bool blankBesideEquals = false;
  for (std::size_t i = open + 1; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '>') {
      tightened.Tighten(stretchStart, i + 1, blankBesideEquals);
      return i + 1;
    }
    // A blank after "=" is no quote or ">", so it lies in the same stretch.
    if (c == '=' && ((i > stretchStart && text[i - 1] == ' ') || (i + 1 < text.size() && text[i + 1] == ' ')))
      blankBesideEquals = true;
    if ((c == '"' || c == '\'') && lastCode == '=') {
      tightened.Tighten(stretchStart, i, blankBesideEquals);
      blankBesideEquals = false;
      const std::size_t close = text.find(c, i + 1);
      if (close == std::string_view::npos) return text.size();
      stretchStart = close + 1;
      i = close;
      lastCode = c;
      continue;
    }
    if (!IsHtmlWhiteSpace(c)) lastCode = c;
  }
  // A tag the text ends in: the browser drops it, so it may as well stay.
  return text.size();
}

}  // namespace

std::string TightenTagSpacing(std::string_view text) {
  TightenedText tightened(text);
  for (std::size_t open = text.find('<'); open != std::string_view::npos;) {
    const std::size_t next = OpensTag(text, open) ? TightenTag(tightened, text, open) : SkipNonTag(text, open);
    open = text.find('<', next);
  }
  return std::move(tightened).Finish();
}

std::string RunTagSpacing(std::string text) {
  // Every row takes a blank beside ">" or "=".
  static constexpr std::array<std::string_view, 3> kBlanksBesideSigns = {" >", " =", "= "};
  static const Platform::AnyTextFinder blanksBesideSigns(kBlanksBesideSigns, Platform::CaseMode::Exact);
  return isSeparated && blanksBesideSigns.FoundIn(text) ? TightenTagSpacing(text) : text;
}

}  // namespace OptimizeModule
