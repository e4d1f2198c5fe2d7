#include "page/ShownAsWrittenText.h"

#include "core/GlobalThings.h"
#include "optimizers/ByteSearch.h"
#include "optimizers/CodeLiterals.h"
#include "optimizers/RawTextStretches.h"
#include "optimizers/ServerCodeStrings.h"
#include "optimizers/ServerPageStrings.h"
#include "page/HtmlBytes.h"
#include "page/PageNameTests.h"
#include "page/PhpFileBlocks.h"
#include "page/ServerKeptText.h"
#include "page/TagReading.h"
#include "platform/text/Strings.h"
#include "platform/text/TextFinder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

namespace OptimizeModule {
namespace {

using Platform::CaseMode;
using Platform::TextFinder;
using PrepareHandling::TextStretch;
using SqueezerPasses::LiteralDelimiters;

constexpr std::size_t npos = TextFinder::npos;

// An element whose inside may wait, and the search for its closing tag.
struct Element {
  std::string_view name;
  TextFinder closing;  // "</" and the name
  // Named by its tag's xml:space="preserve" rather than kept by its name.
  bool isDeclared = false;

  explicit Element(std::string_view elementName, bool declared = false)
      : name(elementName), closing("</" + std::string(elementName), CaseMode::IgnoreCase), isDeclared(declared) {}
};

// The elements whose insides wait on a page: those a browser shows as
// written, and those its server keeps as written.
class PageElements {
 public:
  explicit PageElements(std::span<const std::string_view> serverKept) {
    for (const auto& names : {std::span<const std::string_view>(kTextShownAsWritten), serverKept})
      for (const std::string_view name : names) {
        elements_.emplace_back(name);
        secondLetters_[static_cast<unsigned char>(name[0])] |= 1U << (name[1] - 'a');
      }
  }

  // Which element the tag whose name begins at `nameStart` opens, if it is
  // one of them. Element names are small ASCII letters and ":", which a
  // byte matches in either case exactly when it equals them with bit 0x20
  // set.
  const Element* Named(std::string_view text, std::size_t nameStart) const {
    for (const Element& element : elements_) {
      const std::string_view name = element.name;
      if (nameStart + name.size() > text.size()) continue;
      if (std::equal(name.begin(), name.end(), text.begin() + static_cast<std::ptrdiff_t>(nameStart),
                     [](char letter, char byte) { return (byte | 0x20) == letter; }) &&
          EndsTagName(text, nameStart + name.size()))
        return &element;
    }
    return nullptr;
  }

  // Whether a "<" and the two bytes after it may begin one of the
  // elements' tags ("<pr", "<te", "<cf", ...), letter case ignored. Asked
  // at every "<" of the page; most are no such tag by these bytes.
  bool MayOpen(char first, char second) const {
    const unsigned secondLetter = static_cast<unsigned char>(second | 0x20) - 'a';
    return secondLetter < 26 && ((secondLetters_[static_cast<unsigned char>(first | 0x20)] >> secondLetter) & 1U) != 0;
  }

 private:
  std::vector<Element> elements_;
  // For each first letter of a name, a bit for each second letter.
  std::array<std::uint32_t, 256> secondLetters_{};
};

// The elements whose insides wait on the current page: a ColdFusion or
// JSP page's server keeps some as written.
const PageElements& CurrentPageElements() {
  static const PageElements browserOnly({}), coldFusion(kColdFusionKeptText), jsp(kJspKeptText);
  switch (SqueezerPasses::ServerPageOf(GlobalThings::PageName)) {
    case SqueezerPasses::ServerPage::Cfml:
      return coldFusion;
    case SqueezerPasses::ServerPage::Jsp:
      return jsp;
    default:
      return browserOnly;
  }
}

// An element's tag found in the page, and which element it opens.
struct Opening {
  std::size_t at;
  const Element* element;
};

// Every opening tag of the elements, wherever it stands.
std::vector<Opening> OpeningTags(std::string_view text, const PageElements& elements) {
  std::vector<Opening> tags;
  // Tags stand a few bytes apart: the search for the next one is inline.
  const std::size_t last = text.size() < 3 ? 0 : text.size() - 3;
  for (std::size_t at = SqueezerPasses::NextOf(text, 0, '<'); at < last;
       at = SqueezerPasses::NextOf(text, at + 1, '<')) {
    if (!elements.MayOpen(text[at + 1], text[at + 2])) continue;
    if (const Element* element = elements.Named(text, at + 1)) tags.push_back({at, element});
  }
  return tags;
}

// Whether a tag in `text` may open what the reading below looks for: a
// comment, a script, style, text area, title or xmp element, PHP, ASP or
// JSP code, a ColdFusion tag. The text before a page's title seldom holds
// one.
bool MayHoldNoMarkup(std::string_view text) {
  for (std::size_t at = SqueezerPasses::NextOf(text, 0, '<'); at < text.size();
       at = SqueezerPasses::NextOf(text, at + 1, '<')) {
    const std::string_view next = text.substr(at + 1, 2);
    if (next.starts_with("!-") || (!next.empty() && std::string_view("?%sStTxXcC").find(next[0]) != npos)) return true;
  }
  return false;
}

// Where the page up to `end` holds what no browser reads as markup (an
// HTML comment, a script or style element's text, a text area's, a
// title's or an xmp's, an attribute value that holds a "<") or what its
// server reads as code (PHP code, a string of ASP, JSP or ColdFusion
// code), in page order and apart. Read only as far as the last tag asked
// about: most pages hold their title near the top.
std::vector<TextStretch> NoMarkupBefore(std::string_view text, std::size_t end) {
  const std::string_view read = text.substr(0, end);
  // A tag written in a value ("alert('Put a <script> tag here')") is the
  // value's, and one in server code ("writeOutput(\"<style>\")") the
  // code's: it opens nothing, to the reading of the markup below as to a
  // browser, which never sees the code.
  std::vector<TextStretch> data;
  for (const ValueStretch& value :
       PickedAttributeValues(read, [](std::string_view value) { return value.find('<') != npos; }))
    data.push_back({value.begin, value.end});
  static const TextFinder phpOpener("<?", CaseMode::Exact);
  if (phpOpener.FoundIn(read))
    for (const SqueezerPasses::Stretch& block :
         SqueezerPasses::ScanServerCode(read, SqueezerPasses::ServerCodeStart::InMarkup).blocks)
      if (OpensPhpCode(read.substr(block.begin))) data.push_back({block.begin, block.end});
  for (const LiteralDelimiters& string : SqueezerPasses::FindServerPageStrings(read, GlobalThings::PageName))
    data.push_back({string.opening, string.closing + 1});
  std::string blanked;
  std::string_view reading = read;
  if (!data.empty()) {
    blanked = read;
    for (const TextStretch& stretch : data)
      std::fill(blanked.begin() + static_cast<std::ptrdiff_t>(stretch.begin),
                blanked.begin() + static_cast<std::ptrdiff_t>(std::min(stretch.end, blanked.size())), ' ');
    reading = blanked;
  }
  std::vector<TextStretch> stretches;
  if (MayHoldNoMarkup(reading)) stretches = PrepareHandling::RawTextStretches(reading);
  stretches.insert(stretches.end(), data.begin(), data.end());
  // A string stands inside PHP code or a comment at times: overlapping
  // stretches are taken as one.
  std::vector<LiteralDelimiters> bounds;
  bounds.reserve(stretches.size());
  for (const TextStretch& stretch : stretches) bounds.push_back({stretch.begin, stretch.end});
  std::vector<TextStretch> joined;
  for (const LiteralDelimiters& bound : SqueezerPasses::JoinLiterals(std::move(bounds), {}))
    joined.push_back({bound.opening, bound.closing});
  return joined;
}

// Whether one of `stretches`, in page order and apart, holds `at`.
bool Inside(const std::vector<TextStretch>& stretches, std::size_t at) {
  const auto after =
      std::upper_bound(stretches.begin(), stretches.end(), at,
                       [](std::size_t offset, const TextStretch& stretch) { return offset < stretch.begin; });
  return after != stretches.begin() && at < std::prev(after)->end;
}

// Whether no pass could change the text of the title that opens at `at`:
// words with single blanks between them, no line end, TAB, markup,
// reference, quote or address. Most pages' only such element is a title
// like that, which then needs no stand-in.
bool IsPlainTitle(std::string_view text, const Opening& title) {
  const std::size_t tagEnd = TagEnd(text, title.at);
  const std::string_view inside = text.substr(tagEnd, ClosingTagFrom(text, tagEnd, title.element->closing) - tagEnd);
  if (inside.empty() || inside.front() == ' ' || inside.back() == ' ' || inside.find("  ") != npos) return false;
  return std::none_of(inside.begin(), inside.end(), [](char c) {
    return static_cast<unsigned char>(c) < 0x20 || std::string_view("<>&\"'@").find(c) != npos;
  });
}

// Whether the attribute whose name ends at `at` is given the value
// "preserve", quoted or not.
bool ValueIsPreserve(std::string_view text, std::size_t at) {
  const auto skipWhiteSpace = [text](std::size_t from) {
    while (from < text.size() && IsHtmlWhiteSpace(text[from])) ++from;
    return from;
  };
  at = skipWhiteSpace(at);
  if (at == text.size() || text[at] != '=') return false;
  at = skipWhiteSpace(at + 1);
  const bool quoted = at < text.size() && (text[at] == '"' || text[at] == '\'');
  constexpr std::string_view kPreserve = "preserve";
  const std::string_view value = text.substr(at + (quoted ? 1 : 0), kPreserve.size());
  const std::size_t after = at + (quoted ? 1 : 0) + kPreserve.size();
  return Platform::SameText(value, kPreserve) &&
         (quoted ? after < text.size() && text[after] == text[at] : after >= text.size() || EndsTagName(text, after));
}

// The opening tags that declare their element's white space to be data
// (xml:space="preserve", as a pre element's is), each element named once
// in `named`, which keeps the searches for their closing tags.
std::vector<Opening> PreservingTags(std::string_view text, std::deque<Element>& named) {
  static const TextFinder attribute("xml:space", CaseMode::IgnoreCase);
  std::vector<Opening> tags;
  for (std::size_t at = attribute.FindIn(text); at != npos; at = attribute.FindIn(text, at + 1)) {
    const std::size_t open = text.rfind('<', at);
    if (open == npos || !OpensTag(text, open) || text[open + 1] == '/' || !IsHtmlWhiteSpace(text[at - 1]) ||
        TagEnd(text, open) <= at || !ValueIsPreserve(text, at + attribute.Length()))
      continue;
    std::size_t nameEnd = open + 1;
    while (!EndsTagName(text, nameEnd)) ++nameEnd;
    const std::string_view name = text.substr(open + 1, nameEnd - open - 1);
    auto element = std::find_if(named.begin(), named.end(),
                                [name](const Element& known) { return Platform::SameText(known.name, name); });
    if (element == named.end()) element = named.emplace(named.end(), name, true);
    tags.push_back({open, &*element});
  }
  return tags;
}

// Where the closing tag of the element whose opening tag ends at `tagEnd`
// begins: elements of the same name opened inside it are closed first.
std::size_t MatchingClosingTag(std::string_view text, std::size_t tagEnd, const Element& element) {
  const TextFinder opening("<" + std::string(element.name), CaseMode::IgnoreCase);
  const auto nextOpening = [&](std::size_t from) {
    std::size_t at = opening.FindIn(text, from);
    while (at != npos && !EndsTagName(text, at + opening.Length())) at = opening.FindIn(text, at + 1);
    return at == npos ? text.size() : at;
  };
  std::size_t open = 1, from = tagEnd;
  for (;;) {
    const std::size_t closing = ClosingTagFrom(text, from, element.closing);
    const std::size_t nested = nextOpening(from);
    if (closing == text.size()) return closing;
    if (nested < closing) {
      ++open;
      from = nested + 1;
    } else if (--open == 0) {
      return closing;
    } else {
      from = closing + 1;
    }
  }
}

// The insides of the elements, each from the ">" of its opening tag to the
// "<" of its closing one (or the page's end), left to right and apart.
std::vector<LiteralDelimiters> ElementInsides(std::string_view text) {
  std::vector<Opening> tags = OpeningTags(text, CurrentPageElements());
  std::erase_if(tags, [text](const Opening& tag) { return tag.element->name == "title" && IsPlainTitle(text, tag); });
  std::deque<Element> preserving;
  if (const std::vector<Opening> declared = PreservingTags(text, preserving); !declared.empty()) {
    tags.insert(tags.end(), declared.begin(), declared.end());
    std::sort(tags.begin(), tags.end(), [](const Opening& a, const Opening& b) { return a.at < b.at; });
  }
  if (tags.empty()) return {};
  const std::vector<TextStretch> noMarkup = NoMarkupBefore(text, tags.back().at + 1);
  std::vector<LiteralDelimiters> insides;
  std::size_t done = 0;
  for (const Opening& tag : tags) {
    if (tag.at < done || Inside(noMarkup, tag.at)) continue;
    const std::size_t tagEnd = TagEnd(text, tag.at);
    if (tagEnd == text.size()) break;
    if (!tag.element->isDeclared && !KeepsItsText(tag.element->name, text.substr(tag.at, tagEnd - tag.at))) continue;
    const std::size_t closing = tag.element->isDeclared ? MatchingClosingTag(text, tagEnd, *tag.element)
                                                        : ClosingTagFrom(text, tagEnd, tag.element->closing);
    insides.push_back({tagEnd - 1, closing});
    done = closing;
  }
  return insides;
}

// How many stand-ins of hidden insides `text` holds.
std::size_t StandInCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = text.find(SqueezerPasses::kStandInEscape); at != std::string_view::npos;
       at = text.find(SqueezerPasses::kStandInEscape, at + 2))
    if (at + 1 < text.size() && text[at + 1] == SqueezerPasses::kLiteralDigit) ++count;
  return count;
}

}  // namespace

std::string ChangeOutsideShownText(std::string text, const std::function<std::string(std::string)>& change) {
  if (EndsInCodeExtension(GlobalThings::PageName)) return change(std::move(text));
  const std::vector<LiteralDelimiters> insides = ElementInsides(text);
  if (insides.empty()) return change(std::move(text));
  SqueezerPasses::ProtectedCode hidden = SqueezerPasses::ProtectLiterals(text, insides);
  std::string changed = change(std::move(hidden.code));
  // The insides go back in order. A pass that took a stand-in away with
  // what it read as one item (a comment it read on further than a browser
  // does, say) would hand the insides after it to the wrong elements: such
  // a page is written as it was read. An empty text (a damaged page's,
  // whose compacted copy is written) has nothing to give back.
  if (!changed.empty() && StandInCount(changed) != hidden.literals.size()) return text;
  return SqueezerPasses::RestoreLiterals(changed, hidden.literals);
}

}  // namespace OptimizeModule
