#include "page/AttributeUnquoting.h"

#include "page/BlockSeparation.h"
#include "page/HtmlBytes.h"
#include "page/StatusLine.h"
#include "page/TagReading.h"
#include "platform/text/Strings.h"
#include "platform/text/TextFinder.h"
#include "settings/PrefsSettings.h"

#include <algorithm>
#include <array>
#include <vector>

namespace OptimizeModule {
namespace {

using Platform::CaseMode;
using Platform::TextFinder;

constexpr std::string_view kLinkOpener = "<a href=";
constexpr std::string_view kImageOpener = "<img src=";
constexpr std::size_t kLongCandidate = 300;

bool Holds(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }
bool HoldsAnyOf(std::string_view text, std::string_view bytes) {
  return text.find_first_of(bytes) != std::string_view::npos;
}

// A value a browser reads the same without its quotes: not empty, nothing
// in it that would end it or start another attribute, and white space or
// the tag's end after its closing quote (a "/" there would join the value).
bool StandsUnquoted(std::string_view value, char afterClosingQuote) {
  return !value.empty() && !HoldsAnyOf(value, std::string_view(" \t\r\n\f\"'=<>`", 12)) &&
         (IsHtmlWhiteSpace(afterClosingQuote) || afterClosingQuote == '>');
}

// The tests of a link value or an image source, on the candidate: the text
// from the opener through the value's closing quote.
bool SourceUnquotes(std::string_view candidate) {
  return candidate.size() < kLongCandidate && !Holds(candidate.substr(5), " ") && !HoldsAnyOf(candidate, "%#@?&~{}!/");
}

char ByteAfter(std::string_view text, std::size_t pos) { return pos + 1 < text.size() ? text[pos + 1] : '\0'; }

// Where the value that follows an opener at `p` ends, when it is
// double-quoted and may lose its quotes: the closing quote, else npos.
std::size_t UnquotableValueEnd(std::string_view text, std::size_t p, std::size_t openerLength) {
  const std::size_t quote = p + openerLength;
  if (quote >= text.size() || text[quote] != '"') return std::string_view::npos;
  const std::size_t close = text.find('"', quote + 1);
  if (close == std::string_view::npos) return close;
  if (!StandsUnquoted(text.substr(quote + 1, close - quote - 1), ByteAfter(text, close))) return std::string_view::npos;
  return close;
}

std::string UnquoteLinks(const std::string& text) {
  const TextFinder opener(kLinkOpener, CaseMode::IgnoreCase);
  std::string out;
  out.reserve(text.size());
  std::size_t read = 0;
  for (std::size_t p; (p = opener.FindIn(text, read)) != std::string::npos;) {
    out.append(text, read, p - read);
    out.append(kLinkOpener);  // every opener in the pass's spelling
    read = p + kLinkOpener.size();
    const std::size_t close = UnquotableValueEnd(text, p, kLinkOpener.size());
    if (close == std::string::npos) continue;
    const std::string_view candidate(text.data() + p, close + 1 - p);
    if (!SourceUnquotes(candidate) || Holds(candidate, "void") || Holds(candidate, "javascript")) continue;
    out.append(text, read + 1, close - read - 1);
    read = close + 1;
  }
  out.append(text, read);
  return out;
}

// The size and spacing values: each attribute's first occurrence in the
// tag, matched as the end of any attribute name.
constexpr std::array<std::string_view, 5> kImageAttributes{"height=\"", "width=\"", "border=\"", "vspace=\"",
                                                           "hspace=\""};

// Whether the size or spacing value between the quotes at `quote` and
// `close` of a tag may lose them.
bool ImageValueUnquotes(std::string_view tag, std::size_t quote, std::size_t close) {
  const std::string_view value = tag.substr(quote + 1, close - quote - 1);
  return !HoldsAnyOf(value, "%#") && StandsUnquoted(value, ByteAfter(tag, close));
}

// Where `attribute` first opens one of the tag's values: the same words
// inside another value, a single-quoted title say, are text.
std::size_t AttributeAt(std::string_view tag, std::string_view attribute) {
  const TextFinder finder(attribute, CaseMode::IgnoreCase);
  const std::vector<ValueStretch> values = QuotedAttributeValues(tag);
  for (std::size_t at = finder.FindIn(tag); at != std::string_view::npos; at = finder.FindIn(tag, at + 1)) {
    const auto opens = [&](const ValueStretch& value) { return value.begin == at + attribute.size(); };
    if (std::any_of(values.begin(), values.end(), opens)) return at;
  }
  return std::string_view::npos;
}

std::string UnquoteImageAttributes(std::string tag) {
  for (std::string_view attribute : kImageAttributes) {
    const std::size_t at = AttributeAt(tag, attribute);
    if (at == std::string::npos) continue;
    const std::size_t quote = at + attribute.size() - 1;
    const std::size_t close = tag.find('"', quote + 1);
    if (close == std::string::npos) continue;  // the value runs out of the tag: left alone
    if (!ImageValueUnquotes(tag, quote, close)) continue;
    tag = tag.substr(0, quote) + tag.substr(quote + 1, close - quote - 1) + tag.substr(close + 1);
  }
  return tag;
}

// A search asked again from a later place that its last answer does not
// lie before gives that answer again, while the text stays as it was: the
// image tags of a page of openers that one far ">" ends are read once, not
// once per opener.
class ForwardSearch {
 public:
  ForwardSearch(std::string_view find, CaseMode mode) : finder_(find, mode) {}

  std::size_t From(std::string_view text, std::size_t from) {
    if (!known_ || from < from_ || (found_ != std::string_view::npos && from > found_)) {
      from_ = from;
      found_ = finder_.FindIn(text, from);
      known_ = true;
    }
    return found_;
  }
  void Forget() { known_ = false; }

 private:
  TextFinder finder_;
  bool known_ = false;
  std::size_t from_ = 0, found_ = 0;
};

std::string UnquoteImages(std::string text) {
  const TextFinder opener(kImageOpener, CaseMode::IgnoreCase);
  ForwardSearch tagEnds(">", CaseMode::Exact), quotes("\"", CaseMode::Exact);
  // A tag that holds none of the size and spacing names keeps them all
  // quoted; one that holds a name is read whole, since the name may open a
  // value only further on.
  std::vector<ForwardSearch> attributes;
  for (std::string_view attribute : kImageAttributes) attributes.emplace_back(attribute, CaseMode::IgnoreCase);
  std::string out;
  out.reserve(text.size());
  std::size_t read = 0;
  for (std::size_t p; (p = opener.FindIn(text, read)) != std::string::npos;) {
    out.append(text, read, p - read);
    out.append(kImageOpener);
    read = p + kImageOpener.size();
    const std::size_t tagEnd = tagEnds.From(text, p + kImageOpener.size() + 1);
    if (tagEnd == std::string::npos || quotes.From(text, p + kImageOpener.size() + 1) == std::string::npos) continue;
    // The source lies before any attribute that lost its quotes, so its
    // closing quote is where it was.
    const std::size_t close = UnquotableValueEnd(text, p, kImageOpener.size());
    const bool sourceUnquotes =
        close != std::string::npos && SourceUnquotes(std::string_view(text).substr(p, close + 1 - p));
    // A tag that stays as it is goes on being read where it stands.
    if (!sourceUnquotes && std::none_of(attributes.begin(), attributes.end(),
                                        [&](ForwardSearch& attribute) { return attribute.From(text, p) < tagEnd; }))
      continue;
    std::string tag = UnquoteImageAttributes(text.substr(p, tagEnd + 1 - p));
    if (sourceUnquotes) {
      tag.erase(close - p, 1);
      tag.erase(kImageOpener.size(), 1);
    }
    // The tag, never longer, goes back in place ending at its ">", so that
    // the walk goes on through it.
    const std::size_t tagStart = tagEnd + 1 - tag.size();
    text.replace(tagStart, tag.size(), tag);
    read = tagStart + kImageOpener.size();
    tagEnds.Forget();
    quotes.Forget();
    for (ForwardSearch& attribute : attributes) attribute.Forget();
  }
  out.append(text, read);
  return out;
}

}  // namespace

std::string RemoveUnneededQuotes(std::string text) { return UnquoteImages(UnquoteLinks(text)); }

std::string RunAttributeUnquoting(std::string text, const PageCall& call) {
  if (!isSeparated || !PrefsSettings::IsOn("RemoveQuotes") || call.isXHTML) return text;
  ShowStepStatus(call, "Removing unneeded quotation marks", StepLength::Long);
  // A link or an image written inside a value, a title say, is text.
  const auto holdsOpener = [](std::string_view value) {
    return Platform::InStr(value, kLinkOpener) != 0 || Platform::InStr(value, kImageOpener) != 0;
  };
  return ChangeOutsideAttributeValues(
      text, holdsOpener, [](std::string_view stretch) { return RemoveUnneededQuotes(std::string(stretch)); });
}

}  // namespace OptimizeModule
