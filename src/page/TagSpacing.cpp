#include "page/TagSpacing.h"

#include "optimizers/ByteSearch.h"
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
    if (blankBesideEquals || text_.substr(start, end - start).ends_with(" >")) ApplyRows(start, end);
  }

  std::string Finish() && {
    if (copied_ == 0) return std::string(text_);
    return std::move(result_.append(text_, copied_));
  }

 private:
  void ApplyRows(std::size_t start, std::size_t end);

  std::string_view text_;
  std::string result_;
  std::size_t copied_ = 0;  // the text before this is in result_
};

void TightenedText::ApplyRows(std::size_t start, std::size_t end) {
  const std::string_view stretch = text_.substr(start, end - start);
  std::string changed(stretch);
  for (const auto& [find, replacement] : kRows) changed = Platform::ReplaceAllB(std::move(changed), find, replacement);
  if (changed == stretch) return;
  if (copied_ == 0) result_.reserve(text_.size());
  result_.append(text_, copied_, start - copied_).append(changed);
  copied_ = end;
}

// Whether the last byte of text[from, to) that is no white space is "=":
// then a quote at `to` opens a value.
bool FollowsEquals(std::string_view text, std::size_t from, std::size_t to) {
  while (to > from && IsHtmlWhiteSpace(text[to - 1])) --to;
  return to > from && text[to - 1] == '=';
}

// Where a tag opens at `open` (a "<" that a letter, or "/" and a letter,
// follows), the offset just past its closing ">", or the text's end; the
// stretches outside quoted values are tightened, the values left alone.
// Only ">", "=" and quotes matter, so the tag is read from one of them to
// the next.
std::size_t TightenTag(TightenedText& tightened, std::string_view text, std::size_t open) {
  std::size_t stretchStart = open;
  std::size_t codeStart = open + 1;  // where the bytes read for a value's "=" begin
  bool blankBesideEquals = false;
  for (std::size_t i = SqueezerPasses::NextOf(text, open + 1, '>', '=', '"', '\''); i < text.size();
       i = SqueezerPasses::NextOf(text, i + 1, '>', '=', '"', '\'')) {
    const char c = text[i];
    if (c == '>') {
      tightened.Tighten(stretchStart, i + 1, blankBesideEquals);
      return i + 1;
    }
    // A blank after "=" is no quote or ">", so it lies in the same stretch.
    if (c == '=') {
      if ((i > stretchStart && text[i - 1] == ' ') || (i + 1 < text.size() && text[i + 1] == ' '))
        blankBesideEquals = true;
      continue;
    }
    if (!FollowsEquals(text, codeStart, i)) continue;
    tightened.Tighten(stretchStart, i, blankBesideEquals);
    blankBesideEquals = false;
    const std::size_t close = text.find(c, i + 1);
    if (close == std::string_view::npos) return text.size();
    // The closing quote is read as the byte before what follows.
    stretchStart = close + 1;
    codeStart = close;
    i = close;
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
