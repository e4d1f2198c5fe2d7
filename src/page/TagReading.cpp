#include "page/TagReading.h"

#include "optimizers/ByteSearch.h"
#include "page/HtmlBytes.h"
#include "platform/text/GrowingResult.h"
#include "platform/text/Strings.h"

#include <array>
#include <cstring>
#include <utility>

namespace OptimizeModule {
namespace {

using SqueezerPasses::NextOf;

// The last byte between the tag's "<" at `open` and `at` that is not white
// space, or '\0'. Looking back from a quote finds what a walk through the
// tag would have kept as its last code: only white space lies between, and
// a value before it ends in its closing quote.
char LastCodeBefore(std::string_view text, std::size_t open, std::size_t at) {
  while (at > open + 1 && IsHtmlWhiteSpace(text[at - 1])) --at;
  return at > open + 1 ? text[at - 1] : '\0';
}

// Where a tag opens at `open`, each of its quoted values goes to `visit`;
// answers the offset just past its closing ">", or the text's end. Only ">"
// and the quotes matter, so the walk goes from one of them to the next.
template <typename Visit>
std::size_t ReadTag(std::string_view text, std::size_t open, Visit& visit) {
  for (std::size_t i = NextOf(text, open + 1, '>', '"', '\'', '<'); i < text.size();
       i = NextOf(text, i + 1, '>', '"', '\'', '<')) {
    const char c = text[i];
    if (c == '>') return i + 1;
    if (c == '<') {
      const std::size_t block = ServerBlockClose(text, i);
      if (block != std::string_view::npos) i = block + 1;
      continue;
    }
    if (LastCodeBefore(text, open, i) != '=') continue;
    const std::size_t close = QuotedValueEnd(text, i + 1, c);
    if (close == text.size()) {
      visit(ValueStretch{i + 1, text.size()});
      return text.size();
    }
    visit(ValueStretch{i + 1, close});
    i = close;
  }
  return text.size();
}

}  // namespace

std::size_t ServerBlockClose(std::string_view text, std::size_t open) {
  if (!OpensServerBlock(text, open)) return std::string_view::npos;
  const char mark[] = {text[open + 1], '>'};
  return text.find(std::string_view(mark, 2), open + 2);
}

std::size_t QuotedValueEndFrom(std::string_view text, std::size_t at, char quote) {
  while (at < text.size() && text[at] == '<') at = NextOf(text, StepOverServerBlock(text, at), quote, '<');
  return at;
}

std::size_t ClosingTagFrom(std::string_view text, std::size_t from, const Platform::TextFinder& closing) {
  for (std::size_t at = closing.FindIn(text, from); at != Platform::TextFinder::npos; at = closing.FindIn(text, at + 1))
    if (EndsTagName(text, at + closing.Length())) return at;
  return text.size();
}

std::size_t TagEnd(std::string_view text, std::size_t open) {
  const auto ignore = [](ValueStretch) {};
  return ReadTag(text, open, ignore);
}

std::size_t StartTagHolding(std::string_view text, std::size_t at) {
  constexpr std::size_t npos = std::string_view::npos;
  const std::size_t open = at == 0 ? npos : text.rfind('<', at - 1);
  const bool holds = open != npos && OpensTag(text, open) && text[open + 1] != '/' && TagEnd(text, open) > at;
  return holds ? open : npos;
}

std::size_t SkipNonTag(std::string_view text, std::size_t open) {
  const std::string_view rest = text.substr(open);
  std::size_t end = std::string_view::npos;
  if (rest.starts_with("<!--")) {
    if (rest.substr(4).starts_with(">")) return open + 5;
    if (rest.substr(4).starts_with("->")) return open + 6;
    end = text.find("-->", open + 4);
    return end == std::string_view::npos ? text.size() : end + 3;
  }
  if (rest.starts_with("<!") || rest.starts_with("<?")) {
    end = text.find('>', open + 2);
    return end == std::string_view::npos ? text.size() : end + 1;
  }
  return open + 1;
}

namespace {

// Each quoted attribute value of the page's tags to `visit`, in page order,
// without gathering them: a page-sized text holds millions.
template <typename Visit>
void VisitQuotedAttributeValues(std::string_view text, Visit visit) {
  // Tags stand a few bytes apart: the search for the next one is inline.
  for (std::size_t open = NextOf(text, 0, '<'); open < text.size();) {
    const std::size_t next = OpensTag(text, open) ? ReadTag(text, open, visit) : SkipNonTag(text, open);
    open = NextOf(text, next, '<');
  }
}

}  // namespace

std::vector<ValueStretch> QuotedAttributeValues(std::string_view text) {
  std::vector<ValueStretch> values;
  VisitQuotedAttributeValues(text, [&values](ValueStretch value) { values.push_back(value); });
  return values;
}

namespace {

// Quoted stretches of a text joined by NUL bytes, asked about in one call
// of `keeps`: most stretches are a few bytes long, and a call for each
// costs more than reading them.
class StretchBatch {
 public:
  StretchBatch(std::string_view text, const std::function<bool(std::string_view value)>& keeps)
      : text_(text), keeps_(keeps) {}

  // Adds the stretch from `begin` to `end`, asking about the batch when it
  // is full; answers whether `keeps` picked it. A stretch longer than a
  // batch is asked about alone.
  bool AddPicked(std::size_t begin, std::size_t end) {
    const std::size_t length = end - begin;
    if (used_ + length >= kBytes && Picked()) return true;
    if (length >= kBytes) return AskedAbout(begin, text_.substr(begin, length));
    if (used_ == 0) first_ = begin;
    // A short stretch is copied in one move of a fixed size; what comes
    // next is written over the bytes past its end.
    if (length <= kShort && begin + kShort <= text_.size())
      std::memcpy(bytes_.data() + used_, text_.data() + begin, kShort);
    else
      std::memcpy(bytes_.data() + used_, text_.data() + begin, length);
    used_ += length;
    bytes_[used_++] = '\0';
    return false;
  }

  // Whether `keeps` picks the stretches added since it was last asked.
  bool Picked() {
    const std::size_t used = std::exchange(used_, 0);
    return used != 0 && AskedAbout(first_, std::string_view(bytes_.data(), used));
  }

  // Where the first stretch of the batch that `keeps` picked begins.
  std::size_t PickedFrom() const { return pickedFrom_; }

 private:
  static constexpr std::size_t kBytes = 2048;
  static constexpr std::size_t kShort = 16;

  bool AskedAbout(std::size_t begin, std::string_view bytes) {
    if (!keeps_(bytes)) return false;
    pickedFrom_ = begin;
    return true;
  }

  std::string_view text_;
  const std::function<bool(std::string_view value)>& keeps_;
  // Left unset: only the bytes added are read.
  std::array<char, kBytes + kShort> bytes_;
  std::size_t used_ = 0;
  std::size_t first_ = 0;
  std::size_t pickedFrom_ = std::string_view::npos;
};

// Where the first stretch that `keeps` may pick begins, of those that open
// with a quote right after an "=", white space between aside, and run to
// the next quote of their kind; npos where it picks none. Every quoted
// value of a tag is such a stretch, so no value before that place is
// picked, and where none is, the page needs no walk through its tags. Most
// passes pick no value on most pages; the "=" stand farther apart than the
// tags. Stretches of one kind of quote never overlap: the reading stays
// linear. A batch that holds a picked stretch is picked itself.
std::size_t FirstStretchPickedAfterEquals(std::string_view text,
                                          const std::function<bool(std::string_view value)>& keeps) {
  StretchBatch batch(text, keeps);
  for (std::size_t equals = text.find('='); equals != std::string_view::npos; equals = text.find('=', equals + 1)) {
    std::size_t quote = equals + 1;
    while (quote < text.size() && IsHtmlWhiteSpace(text[quote])) ++quote;
    if (quote == text.size() || (text[quote] != '"' && text[quote] != '\'')) continue;
    if (batch.AddPicked(quote + 1, QuotedValueEnd(text, quote + 1, text[quote]))) return batch.PickedFrom();
  }
  return batch.Picked() ? batch.PickedFrom() : std::string_view::npos;
}

// `WriteOutsideAttributeValues` once where the first value that `keeps`
// may pick begins is known: the values before it are not asked about.
void WriteOutsideKeptValues(std::string_view text, std::size_t pickedFrom,
                            const std::function<bool(std::string_view value)>& keeps, const StretchWriter& write,
                            std::string& out) {
  if (pickedFrom == std::string_view::npos) {
    write(text, out);
    return;
  }
  std::size_t done = 0;
  VisitQuotedAttributeValues(text, [&](ValueStretch value) {
    const std::string_view kept = text.substr(value.begin, value.end - value.begin);
    if (value.begin < pickedFrom || !keeps(kept)) return;
    write(text.substr(done, value.begin - done), out);
    Platform::AppendToResult(out, kept, text.size());
    done = value.end;
  });
  write(text.substr(done), out);
}

}  // namespace

std::vector<ValueStretch> PickedAttributeValues(std::string_view text,
                                                const std::function<bool(std::string_view value)>& keeps) {
  std::vector<ValueStretch> picked;
  const std::size_t pickedFrom = FirstStretchPickedAfterEquals(text, keeps);
  if (pickedFrom == std::string_view::npos) return picked;
  VisitQuotedAttributeValues(text, [&](ValueStretch value) {
    if (value.begin >= pickedFrom && keeps(text.substr(value.begin, value.end - value.begin))) picked.push_back(value);
  });
  return picked;
}

void WriteOutsideAttributeValues(std::string_view text, const std::function<bool(std::string_view value)>& keeps,
                                 const StretchWriter& write, std::string& out) {
  WriteOutsideKeptValues(text, FirstStretchPickedAfterEquals(text, keeps), keeps, write, out);
}

namespace {

// The stretches outside kept values, each changed by `changePart`, with the
// kept values between them. A text without a kept value is the change's
// alone (`changeWhole`); one with kept values is built once, at about its
// size.
template <typename ChangeWhole, typename ChangePart>
std::string ChangeOutsideKeptValues(std::string_view text, std::size_t pickedFrom,
                                    const std::function<bool(std::string_view value)>& keeps, ChangeWhole changeWhole,
                                    ChangePart changePart) {
  if (pickedFrom == std::string_view::npos) return changeWhole();
  std::string result;
  WriteOutsideKeptValues(
      text, pickedFrom, keeps,
      [&](std::string_view stretch, std::string& into) {
        if (stretch.size() == text.size()) {
          into = changeWhole();
          return;
        }
        Platform::AppendToResult(into, changePart(stretch), text.size());
      },
      result);
  return result;
}

}  // namespace

std::string ChangeOutsideAttributeValues(std::string_view text,
                                         const std::function<bool(std::string_view value)>& keeps,
                                         const std::function<std::string(std::string_view stretch)>& change) {
  return ChangeOutsideKeptValues(
      text, FirstStretchPickedAfterEquals(text, keeps), keeps, [&] { return change(text); }, change);
}

std::string ChangeOutsideAttributeValuesOfOwnText(std::string text,
                                                  const std::function<bool(std::string_view value)>& keeps,
                                                  const std::function<std::string(std::string stretch)>& change) {
  // The whole text is the last stretch: it goes to the change itself, and
  // the walk reads no further.
  return ChangeOutsideKeptValues(
      text, FirstStretchPickedAfterEquals(text, keeps), keeps, [&] { return change(std::move(text)); },
      [&](std::string_view stretch) { return change(std::string(stretch)); });
}

std::string ChangeStartTagsNamed(std::string_view text, std::string_view namePrefix,
                                 const std::function<std::string(std::string_view tag)>& change) {
  std::string result;
  std::size_t done = 0;
  for (std::size_t open = NextOf(text, 0, '<'); open < text.size();) {
    if (!OpensTag(text, open)) {
      open = NextOf(text, SkipNonTag(text, open), '<');
      continue;
    }
    const std::size_t end = TagEnd(text, open);
    if (text[open + 1] != '/' && Platform::SameText(text.substr(open + 1, namePrefix.size()), namePrefix)) {
      Platform::AppendToResult(result, text.substr(done, open - done), text.size());
      Platform::AppendToResult(result, change(text.substr(open, end - open)), text.size());
      done = end;
    }
    open = NextOf(text, end, '<');
  }
  if (done == 0) return std::string(text);
  Platform::AppendToResult(result, text.substr(done), text.size());
  return result;
}

std::string ChangeAttributeValues(std::string_view text,
                                  const std::function<std::string(std::string_view value, char quote)>& change) {
  std::string result;
  std::size_t done = 0;
  for (const ValueStretch& value : QuotedAttributeValues(text)) {
    Platform::AppendToResult(result, text.substr(done, value.begin - done), text.size());
    Platform::AppendToResult(result, change(text.substr(value.begin, value.end - value.begin), text[value.begin - 1]),
                             text.size());
    done = value.end;
  }
  Platform::AppendToResult(result, text.substr(done), text.size());
  return result;
}

}  // namespace OptimizeModule
