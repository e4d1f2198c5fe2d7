#include "page/TagReading.h"

#include "optimizers/ByteSearch.h"
#include "page/HtmlBytes.h"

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

// Where a tag opens at `open`, its quoted values go into `values`; answers
// the offset just past its closing ">", or the text's end. Only ">" and the
// quotes matter, so the walk goes from one of them to the next.
std::size_t ReadTag(std::string_view text, std::size_t open, std::vector<ValueStretch>& values) {
  for (std::size_t i = NextOf(text, open + 1, '>', '"', '\''); i < text.size();
       i = NextOf(text, i + 1, '>', '"', '\'')) {
    const char c = text[i];
    if (c == '>') return i + 1;
    if (LastCodeBefore(text, open, i) != '=') continue;
    const std::size_t close = NextOf(text, i + 1, c);
    if (close == text.size()) {
      values.push_back({i + 1, text.size()});
      return text.size();
    }
    values.push_back({i + 1, close});
    i = close;
  }
  return text.size();
}

}  // namespace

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

std::vector<ValueStretch> QuotedAttributeValues(std::string_view text) {
  std::vector<ValueStretch> values;
  // Tags stand a few bytes apart: the search for the next one is inline.
  for (std::size_t open = NextOf(text, 0, '<'); open < text.size();) {
    const std::size_t next = OpensTag(text, open) ? ReadTag(text, open, values) : SkipNonTag(text, open);
    open = NextOf(text, next, '<');
  }
  return values;
}

std::string ChangeOutsideAttributeValues(std::string_view text,
                                         const std::function<bool(std::string_view value)>& keeps,
                                         const std::function<std::string(std::string_view stretch)>& change) {
  std::string result;
  std::size_t done = 0;  // past the last kept value; a value never begins the text
  for (const ValueStretch& value : QuotedAttributeValues(text)) {
    if (!keeps(text.substr(value.begin, value.end - value.begin))) continue;
    if (done == 0) result.reserve(text.size());
    result.append(change(text.substr(done, value.begin - done)));
    result.append(text.substr(value.begin, value.end - value.begin));
    done = value.end;
  }
  if (done == 0) return change(text);
  result.append(change(text.substr(done)));
  return result;
}

std::string ChangeAttributeValues(std::string_view text,
                                  const std::function<std::string(std::string_view value, char quote)>& change) {
  std::string result;
  result.reserve(text.size());
  std::size_t done = 0;
  for (const ValueStretch& value : QuotedAttributeValues(text)) {
    result.append(text.substr(done, value.begin - done));
    result.append(change(text.substr(value.begin, value.end - value.begin), text[value.begin - 1]));
    done = value.end;
  }
  result.append(text.substr(done));
  return result;
}

}  // namespace OptimizeModule
