#include "page/AttributeUnquoting.h"

#include "page/BlockSeparation.h"
#include "page/GapText.h"
#include "page/HtmlBytes.h"
#include "page/ImageTagReading.h"
#include "page/StatusLine.h"
#include "page/TagReading.h"
#include "platform/text/TextFinder.h"
#include "settings/PrefsSettings.h"

#include <algorithm>
#include <array>
#include <utility>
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

// The openers' finders, built once for every page.
const TextFinder& LinkOpener() {
  static const TextFinder opener(kLinkOpener, CaseMode::IgnoreCase);
  return opener;
}

const TextFinder& ImageOpener() {
  static const TextFinder opener(kImageOpener, CaseMode::IgnoreCase);
  return opener;
}

std::string UnquoteLinks(std::string text) {
  const TextFinder& opener = LinkOpener();
  std::size_t p = opener.FindIn(text);
  // A page without a link keeps its bytes where they are.
  if (p == std::string::npos) return text;
  std::string out;
  out.reserve(text.size());
  std::size_t read = 0;
  for (; p != std::string::npos; p = opener.FindIn(text, read)) {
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

// The bytes of `tag` that `changed`, the same tag with some of its quotes
// deleted, no longer holds: their places, last first.
std::vector<std::size_t> DeletedPlaces(std::string_view tag, std::string_view changed) {
  std::vector<std::size_t> places;
  for (std::size_t i = 0, kept = 0; i < tag.size(); ++i) {
    if (kept < changed.size() && tag[i] == changed[kept])
      ++kept;
    else
      places.push_back(i);
  }
  std::reverse(places.begin(), places.end());
  return places;
}

// The image step walks the page once, held in a gap text so that deleting
// a quote costs no copy of the rest, and keeps its searches and its reading
// of a tag from one opener to the next while the tag lasts.
class ImageWalk {
 public:
  explicit ImageWalk(std::string text)
      : text_(std::move(text)),
        tagEnds_(">", CaseMode::Exact),
        quotes_("\"", CaseMode::Exact),
        doubleQuote_("\"", CaseMode::Exact) {
    // A reading holds searches and a queue, which growing would move.
    attributes_.reserve(kImageAttributes.size());
    openings_.reserve(kImageAttributes.size());
    for (std::string_view attribute : kImageAttributes) {
      attributes_.emplace_back(attribute, CaseMode::IgnoreCase);
      openings_.emplace_back(kImageOpener, attribute);
    }
  }

  std::string Run() && {
    const TextFinder& opener = ImageOpener();
    for (std::size_t p, read = 0; (p = text_.Find(opener, read)) != GapText::npos;) {
      text_.Overwrite(p, kImageOpener);  // every opener in the pass's spelling
      read = p + kImageOpener.size();
      const std::size_t valueStart = p + kImageOpener.size() + 1;
      const std::size_t tagEnd = tagEnds_.From(text_, valueStart);
      const std::size_t quote = quotes_.From(text_, valueStart);
      if (tagEnd == GapText::npos || quote == GapText::npos) continue;
      const std::size_t close = text_.At(p + kImageOpener.size()) == '"' ? quote : GapText::npos;
      const bool sourceUnquotes =
          close != GapText::npos && close + 1 - p < kLongCandidate && SourceValueUnquotes(close, p);
      // A tag that holds none of the size and spacing names stays as it is.
      if (!sourceUnquotes && std::none_of(attributes_.begin(), attributes_.end(),
                                          [&](KeptSearch& attribute) { return attribute.From(text_, p) < tagEnd; }))
        continue;
      if (text_.At(p + kImageOpener.size()) == '>')
        UnquoteTagWhole(p, tagEnd);
      else
        UnquoteAttributes(p, tagEnd);
      // The source lies before any attribute that lost its quotes.
      if (sourceUnquotes) {
        Erase(close);
        Erase(p + kImageOpener.size());
      }
    }
    return std::move(text_).Take();
  }

 private:
  char ByteAfter(std::size_t pos) const { return pos + 1 < text_.Size() ? text_.At(pos + 1) : '\0'; }

  bool SourceValueUnquotes(std::size_t close, std::size_t p) {
    const char after = ByteAfter(close);
    const std::string_view candidate = text_.View(p, close + 1);
    return SourceUnquotes(candidate) &&
           StandsUnquoted(candidate.substr(kImageOpener.size() + 1, close - p - kImageOpener.size() - 1), after);
  }

  // Each attribute's first value in the tag, in the order of the names.
  void UnquoteAttributes(std::size_t p, std::size_t tagEnd) {
    for (std::size_t i = 0; i < openings_.size(); ++i) {
      // A name that the tag does not hold is not read for.
      if (attributes_[i].From(text_, p) >= tagEnd) continue;
      ValueOpenings& openings = openings_[i];
      openings.Begin(p, tagEnd);
      const std::size_t at = openings.First(text_);
      if (at == GapText::npos || openings.KeepsQuotes()) continue;
      const std::size_t quote = at + openings.Length() - 1;
      const std::size_t close = text_.Find(doubleQuote_, quote + 1);
      if (close == GapText::npos || close > tagEnd) continue;  // the value runs out of the tag: left alone
      const char after = ByteAfter(close);
      const std::string_view value = text_.View(quote + 1, close);
      if (HoldsAnyOf(value, "%#") || !StandsUnquoted(value, after)) {
        openings.NoteKeepsQuotes();
        continue;
      }
      Erase(close);
      Erase(quote);
      tagEnd -= 2;
    }
  }

  // A tag whose opener a ">" follows is read whole, as the text it is.
  void UnquoteTagWhole(std::size_t p, std::size_t tagEnd) {
    const std::string tag(text_.View(p, tagEnd + 1));
    for (std::size_t place : DeletedPlaces(tag, UnquoteImageAttributes(tag))) Erase(p + place);
  }

  void Erase(std::size_t pos) {
    text_.Erase(pos, 1);
    tagEnds_.Erased(pos, 1);
    quotes_.Erased(pos, 1);
    for (KeptSearch& attribute : attributes_) attribute.Erased(pos, 1);
    for (ValueOpenings& openings : openings_) openings.Erased(pos, 1);
  }

  GapText text_;
  KeptSearch tagEnds_, quotes_;
  std::vector<KeptSearch> attributes_;
  TextFinder doubleQuote_;
  std::vector<ValueOpenings> openings_;
};

}  // namespace

std::string RemoveUnneededQuotes(std::string text) {
  text = UnquoteLinks(std::move(text));
  // The image walk's searches are built for a page that holds an image.
  if (ImageOpener().FindIn(text) == std::string::npos) return text;
  return ImageWalk(std::move(text)).Run();
}

std::string RunAttributeUnquoting(std::string text, const PageCall& call) {
  static const PrefsSettings::Switch removeQuotes("RemoveQuotes");
  if (!isSeparated || !removeQuotes.IsOn() || call.isXHTML) return text;
  ShowStepStatus(call, "Removing unneeded quotation marks", StepLength::Long);
  // A link or an image written inside a value, a title say, is text.
  const auto holdsOpener = [](std::string_view value) {
    return LinkOpener().FindIn(value) != std::string::npos || ImageOpener().FindIn(value) != std::string::npos;
  };
  // Only links and images lose quotes: a page without one is left as it is.
  if (!holdsOpener(text)) return text;
  return ChangeOutsideAttributeValuesOfOwnText(std::move(text), holdsOpener, RemoveUnneededQuotes);
}

}  // namespace OptimizeModule
