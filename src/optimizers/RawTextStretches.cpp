#include "optimizers/RawTextStretches.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "optimizers/RareByteFinder.h"
#include "platform/text/TextFinder.h"

namespace PrepareHandling {
namespace {

using Platform::CaseMode, Platform::TextFinder;

constexpr std::size_t npos = std::string_view::npos;

// What ends a tag name to a browser; a CR is a line end to it.
bool EndsTagName(std::string_view page, std::size_t at) {
  return at < page.size() && std::string_view("\t\n\f\r />").find(page[at]) != npos;
}

// One text's next occurrence at or after where the walk stands. The walk
// goes forward, so an occurrence found is the answer until the walk passes
// it, and each text is searched through the page once. A tag's name must
// end right behind it (`tagNameEnd` bytes in), or it names another tag.
template <typename Finder>
class NextOccurrence {
 public:
  NextOccurrence(std::string_view page, const Finder& finder, std::size_t tagNameEnd = 0)
      : page_(page), finder_(finder), tagNameEnd_(tagNameEnd) {}

  std::size_t From(std::size_t at) {
    if (searched_ && at >= from_ && (next_ == npos || next_ >= at)) return next_;
    searched_ = true;
    from_ = at;
    next_ = finder_.FindIn(page_, at);
    while (tagNameEnd_ != 0 && next_ != npos && !EndsTagName(page_, next_ + tagNameEnd_))
      next_ = finder_.FindIn(page_, next_ + 1);
    return next_;
  }

 private:
  std::string_view page_;
  const Finder& finder_;
  std::size_t tagNameEnd_;
  bool searched_ = false;
  std::size_t from_ = 0, next_ = npos;
};

constexpr std::string_view kCommentOpening = "<!--", kScriptOpening = "<script", kScriptClosing = "</script",
                           kStyleOpening = "<style", kStyleClosing = "</style";

// The elements whose inside is text to a browser's tokenizer up to their
// closing tag, so a comment or script tag there opens nothing; the text
// area first.
constexpr std::array<std::string_view, 3> kTextElements = {"textarea", "title", "xmp"};

// The searches for one text element's tags.
struct TextElementFinders {
  explicit TextElementFinders(std::string_view name)
      : nameLength(name.size() + 1),
        opening("<" + std::string(name), CaseMode::IgnoreCase),
        closing("</" + std::string(name), CaseMode::IgnoreCase) {}

  std::size_t nameLength;  // with the "<"
  TextFinder opening, closing;
};

// The walk's searches, built once.
struct WalkFinders {
  RareByteFinder commentOpening{kCommentOpening, 1};
  TextFinder scriptOpening{kScriptOpening, CaseMode::IgnoreCase}, scriptClosing{kScriptClosing, CaseMode::IgnoreCase},
      styleOpening{kStyleOpening, CaseMode::IgnoreCase}, styleClosing{kStyleClosing, CaseMode::IgnoreCase},
      arrow{"-->", CaseMode::Exact}, bangArrow{"--!>", CaseMode::Exact};
  std::array<TextElementFinders, kTextElements.size()> textElements{
      TextElementFinders(kTextElements[0]), TextElementFinders(kTextElements[1]), TextElementFinders(kTextElements[2])};
};

const WalkFinders& Finders() {
  static const WalkFinders finders;
  return finders;
}

// Which raw text a walk reads: a text area's alone (what block protection
// asks), or a title's, an xmp's and a style element's as well.
enum class RawText { TextAreas, All };

class Walk {
 public:
  Walk(std::string_view page, RawText read) : page_(page), read_(read) {}

  std::vector<TextStretch> Run() {
    std::vector<TextStretch> stretches;
    const std::size_t textElementCount = read_ == RawText::All ? textElements_.size() : 1;
    for (std::size_t at = 0; at < page_.size();) {
      const std::size_t comment = commentOpening_.From(at), script = scriptOpening_.From(at),
                        style = read_ == RawText::All ? styleOpening_.From(at) : npos;
      std::size_t first = std::min({comment, script, style});
      TextElement* textElement = nullptr;
      for (std::size_t k = 0; k < textElementCount; ++k) {
        const std::size_t opening = textElements_[k].opening.From(at);
        if (opening < first) first = opening, textElement = &textElements_[k];
      }
      if (first == npos) break;
      if (textElement != nullptr) {
        at = std::min(textElement->closing.From(first + textElement->nameLength), page_.size());
        continue;
      }
      at = first == comment  ? CommentEnd(first)
           : first == script ? ScriptTextEnd(first)
                             : std::min(styleClosing_.From(first + kStyleOpening.size()), page_.size());
      stretches.push_back({first, at});
    }
    return stretches;
  }

 private:
  // Just behind the comment that opens at `opening`: "<!-->" and "<!--->"
  // are whole comments, any other ends at "-->" or "--!>".
  std::size_t CommentEnd(std::size_t opening) {
    const std::size_t text = opening + kCommentOpening.size();
    if (page_.substr(text, 1) == ">") return text + 1;
    if (page_.substr(text, 2) == "->") return text + 2;
    const std::size_t arrow = arrow_.From(text), bang = bangArrow_.From(text);
    if (arrow == npos && bang == npos) return page_.size();
    return arrow < bang ? arrow + 3 : bang + 4;
  }

  // The "<" of the end tag of the script that opens at `opening`, or the
  // page's size. Its text begins behind the start tag's ">". A "<!--"
  // there escapes the text up to a "-->" (whose dashes may be its own), and
  // in escaped text a "<script" tag begins text that only the next
  // "</script" tag ends, going back to escaped text.
  std::size_t ScriptTextEnd(std::size_t opening) {
    enum class State { Plain, Escaped, DoubleEscaped };
    const std::size_t tagEnd = page_.find('>', opening + kScriptOpening.size());
    if (tagEnd == npos) return page_.size();
    State state = State::Plain;
    for (std::size_t at = tagEnd + 1;;) {
      const std::size_t closing = scriptClosing_.From(at);
      if (state == State::Plain) {
        const std::size_t escape = commentOpening_.From(at);
        if (escape >= closing) return std::min(closing, page_.size());
        state = State::Escaped;
        at = escape + 2;
        continue;
      }
      const std::size_t arrow = arrow_.From(at);
      const std::size_t nested = state == State::Escaped ? scriptOpening_.From(at) : npos;
      const std::size_t next = std::min({closing, arrow, nested});
      if (next == npos) return page_.size();
      if (next == arrow) {
        state = State::Plain;
        at = arrow + 3;
      } else if (next == nested) {
        state = State::DoubleEscaped;
        at = nested + kScriptOpening.size();
      } else if (state == State::Escaped) {
        return closing;
      } else {
        state = State::Escaped;
        at = closing + kScriptClosing.size();
      }
    }
  }

  std::string_view page_;
  RawText read_;
  NextOccurrence<RareByteFinder> commentOpening_{page_, Finders().commentOpening};
  NextOccurrence<TextFinder> scriptOpening_{page_, Finders().scriptOpening, kScriptOpening.size()};
  NextOccurrence<TextFinder> scriptClosing_{page_, Finders().scriptClosing, kScriptClosing.size()};
  NextOccurrence<TextFinder> styleOpening_{page_, Finders().styleOpening, kStyleOpening.size()};
  NextOccurrence<TextFinder> styleClosing_{page_, Finders().styleClosing, kStyleClosing.size()};
  // One text element's next tags.
  struct TextElement {
    TextElement(std::string_view page, const TextElementFinders& finders)
        : nameLength(finders.nameLength),
          opening(page, finders.opening, finders.nameLength),
          closing(page, finders.closing, finders.nameLength + 1) {}

    std::size_t nameLength;
    NextOccurrence<TextFinder> opening, closing;
  };
  std::array<TextElement, kTextElements.size()> textElements_{TextElement(page_, Finders().textElements[0]),
                                                              TextElement(page_, Finders().textElements[1]),
                                                              TextElement(page_, Finders().textElements[2])};
  NextOccurrence<TextFinder> arrow_{page_, Finders().arrow};
  NextOccurrence<TextFinder> bangArrow_{page_, Finders().bangArrow};
};

// Where the last "<!--" of `text` begins, or npos; found by its "!",
// which few pages hold elsewhere.
std::size_t LastCommentOpening(std::string_view text) {
  for (std::size_t end = text.size();;) {
    const void* bang = memrchr(text.data(), '!', end);
    if (bang == nullptr) return npos;
    const auto at = static_cast<std::size_t>(static_cast<const char*>(bang) - text.data());
    if (at > 0 && text.substr(at - 1).starts_with(kCommentOpening)) return at - 1;
    end = at;
  }
}

// Whether `text` ends inside a comment that its last "<!--" opens: no
// "-->" follows it ("<!-->" and "<!--->" end where they open).
bool EndsInComment(std::string_view text) {
  const std::size_t opening = LastCommentOpening(text);
  return opening != npos && text.find("-->", opening + 2) == npos;
}

// Whether a "<script" stands between some "<!--" and the "-->" that
// follows it. Only the comments are searched for the tag, which most
// pages hold outside them. A "<!--" in a script's string that reads so
// over a real comment reads it whole: the first "-->" behind either ends
// both.
bool MayHoldScriptTagInComment(std::string_view page) {
  const WalkFinders& finders = Finders();
  for (std::size_t opening = finders.commentOpening.FindIn(page); opening != npos;) {
    const std::size_t end = finders.arrow.FindIn(page, opening + 2);
    if (finders.scriptOpening.FoundIn(page.substr(opening, std::min(end, page.size()) - opening))) return true;
    if (end == npos) return false;
    opening = finders.commentOpening.FindIn(page, end + 3);
  }
  return false;
}

void DropInside(std::vector<std::size_t>& offsets, const std::vector<TextStretch>& stretches) {
  auto stretch = stretches.begin();
  std::vector<std::size_t> kept;
  for (const std::size_t offset : offsets) {
    while (stretch != stretches.end() && stretch->end <= offset) ++stretch;
    if (stretch == stretches.end() || offset < stretch->begin) kept.push_back(offset);
  }
  offsets = std::move(kept);
}

}  // namespace

std::vector<TextStretch> CommentsAndScripts(std::string_view page) { return Walk(page, RawText::TextAreas).Run(); }

std::vector<TextStretch> RawTextStretches(std::string_view page) { return Walk(page, RawText::All).Run(); }

void DropMarksInside(BlockMarks& marks, const std::vector<TextStretch>& stretches) {
  DropInside(marks.openings, stretches);
  DropInside(marks.closings, stretches);
}

std::vector<std::size_t> ScriptTagsInComments(std::string_view page) {
  std::vector<std::size_t> tags;
  if (!MayHoldScriptTagInComment(page)) return tags;
  NextOccurrence<TextFinder> openings(page, Finders().scriptOpening, kScriptOpening.size()),
      closings(page, Finders().scriptClosing, kScriptClosing.size());
  for (const TextStretch& stretch : RawTextStretches(page)) {
    if (!page.substr(stretch.begin).starts_with(kCommentOpening)) continue;
    for (std::size_t at = openings.From(stretch.begin); at < stretch.end; at = openings.From(at + 1))
      if (closings.From(at) >= stretch.end) tags.push_back(at);
  }
  return tags;
}

bool MayStandInComment(std::string_view page, std::size_t tag) { return EndsInComment(page.substr(0, tag)); }

void DropOpeningsOfTags(BlockMarks& marks, const std::vector<std::size_t>& tags, std::size_t leadLength) {
  std::erase_if(marks.openings, [&](std::size_t opening) {
    return std::binary_search(tags.begin(), tags.end(), opening + leadLength);
  });
}

}  // namespace PrepareHandling
