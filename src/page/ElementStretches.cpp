#include "page/ElementStretches.h"

#include "optimizers/BlockLiterals.h"
#include "optimizers/CodeLiterals.h"
#include "optimizers/RawTextStretches.h"
#include "page/DataScripts.h"
#include "page/HtmlBytes.h"
#include "page/TagReading.h"
#include "platform/text/GrowingResult.h"
#include "platform/text/Strings.h"
#include "platform/text/TextFinder.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace OptimizeModule {
namespace {

using Platform::CaseMode;
using Platform::TextFinder;

// The searches for one element name's opening and closing tags.
struct ElementSearches {
  explicit ElementSearches(std::string_view name)
      : nameLength(name.size()),
        opening("<" + std::string(name), CaseMode::IgnoreCase),
        closing("</" + std::string(name), CaseMode::IgnoreCase) {}

  std::size_t nameLength;
  TextFinder opening, closing;
};

// The walks run over every stretch of every page, for the elements named
// in the header: their searches are built once. Null for another name.
const ElementSearches* KnownSearches(std::string_view name) {
  static const std::vector<ElementSearches> known(kTextAndCodeElements.begin(), kTextAndCodeElements.end());
  const auto* const at = std::find(kTextAndCodeElements.begin(), kTextAndCodeElements.end(), name);
  if (at == kTextAndCodeElements.end()) return nullptr;
  return &known[static_cast<std::size_t>(at - kTextAndCodeElements.begin())];
}

// One element name: where its next opening stands, found once and looked
// for again only when the walk has passed it, so the page is read once.
class OpeningSearch {
 public:
  explicit OpeningSearch(std::string_view name)
      : searches_(KnownSearches(name)),
        readsTagsAsText_(Platform::SameText(name, "textarea")),
        isScript_(Platform::SameText(name, "script")),
        isStyle_(Platform::SameText(name, "style")) {
    if (searches_ != nullptr) return;
    own_ = std::make_unique<const ElementSearches>(name);
    searches_ = own_.get();
  }

  std::size_t NextOpening(std::string_view text, std::size_t from) {
    if (searched_ && (next_ == TextFinder::npos || next_ >= from)) return next_;
    searched_ = true;
    next_ = searches_->opening.FindIn(text, from);
    while (next_ != TextFinder::npos &&
           (!EndsTagName(text, next_ + 1 + searches_->nameLength) || IsCommentOrScriptText(text, next_) ||
            IsCommentText(text, next_) || IsValueOrStyleText(text, next_)))
      next_ = searches_->opening.FindIn(text, next_ + 1);
    return next_;
  }

  // The offset just behind the element that opens at `opening`.
  std::size_t ElementEnd(std::string_view text, std::size_t opening) const {
    const std::size_t closing = searches_->closing.FindIn(text, opening + 1 + searches_->nameLength);
    if (closing == TextFinder::npos) return text.size();
    const std::size_t angle = text.find('>', closing);
    return angle == std::string_view::npos ? text.size() : angle + 1;
  }

 private:
  // A text area's tag inside a comment or a script is the comment's or the
  // script's text (RawTextStretches.h), as block protection reads it: the
  // walks must not take what follows it for a text area that the cut never
  // took, and leave a script in it unbroken and uncut.
  bool IsCommentOrScriptText(std::string_view text, std::size_t opening) {
    if (!readsTagsAsText_) return false;
    if (!commentsAndScripts_) commentsAndScripts_ = PrepareHandling::CommentsAndScripts(text);
    const auto stretch = std::upper_bound(
        commentsAndScripts_->begin(), commentsAndScripts_->end(), opening,
        [](std::size_t at, const PrepareHandling::TextStretch& candidate) { return at < candidate.end; });
    return stretch != commentsAndScripts_->end() && stretch->begin <= opening;
  }

  // A script tag in a comment that ends before any script closes is the
  // comment's text (RawTextStretches.h), as block protection reads it.
  bool IsCommentText(std::string_view text, std::size_t opening) {
    if (!isScript_ || !PrepareHandling::MayStandInComment(text, opening)) return false;
    if (!scriptTagsInComments_) scriptTagsInComments_ = PrepareHandling::ScriptTagsInComments(text);
    return std::binary_search(scriptTagsInComments_->begin(), scriptTagsInComments_->end(), opening);
  }

  // A tag written in a quoted attribute value ("alert('a <script> tag')")
  // or in a style element's string ("avoid <script> tags") opens nothing
  // to a browser, nor to block protection, which the first pass gave no
  // line break before it. Such a tag has a quote between it and the ">"
  // before it, which most tags have not: only then are the values and
  // strings read.
  bool IsValueOrStyleText(std::string_view text, std::size_t opening) {
    const std::size_t tagBefore = opening == 0 ? std::string_view::npos : text.rfind('>', opening - 1);
    const std::size_t from = tagBefore == std::string_view::npos ? 0 : tagBefore + 1;
    if (text.substr(from, opening - from).find_first_of("\"'") == std::string_view::npos) return false;
    if (!valueAndStyleText_) {
      std::vector<SqueezerPasses::LiteralDelimiters> stretches;
      for (const ValueStretch& value : PickedAttributeValues(
               text, [](std::string_view inside) { return inside.find('<') != std::string_view::npos; }))
        stretches.push_back({value.begin, value.end});
      // The style walk reads no style strings of its own.
      valueAndStyleText_ =
          SqueezerPasses::JoinLiterals(std::move(stretches), isStyle_ ? std::vector<SqueezerPasses::LiteralDelimiters>()
                                                                      : FindStyleElementStrings(text));
    }
    const auto stretch = std::upper_bound(
        valueAndStyleText_->begin(), valueAndStyleText_->end(), opening,
        [](std::size_t at, const SqueezerPasses::LiteralDelimiters& candidate) { return at < candidate.closing; });
    return stretch != valueAndStyleText_->end() && stretch->opening <= opening;
  }

  const ElementSearches* searches_;
  std::unique_ptr<const ElementSearches> own_;
  bool readsTagsAsText_, isScript_, isStyle_;
  std::optional<std::vector<std::size_t>> scriptTagsInComments_;
  std::optional<std::vector<SqueezerPasses::LiteralDelimiters>> valueAndStyleText_;
  std::optional<std::vector<PrepareHandling::TextStretch>> commentsAndScripts_;
  bool searched_ = false;
  std::size_t next_ = TextFinder::npos;
};

// The walk itself: the stretches outside the elements to `writeStretch`,
// the elements to `writeElement`, in page order.
void WriteElementsAndOutside(std::string_view text, std::span<const std::string_view> elements,
                             const ElementStretchWriter& writeStretch,
                             const std::function<void(std::string_view element, std::string& out)>& writeElement,
                             char next, std::string& out) {
  std::vector<OpeningSearch> searches(elements.begin(), elements.end());
  std::size_t done = 0;
  while (done < text.size()) {
    std::size_t opening = TextFinder::npos;
    OpeningSearch* first = nullptr;
    for (OpeningSearch& search : searches) {
      const std::size_t at = search.NextOpening(text, done);
      if (at < opening) opening = at, first = &search;
    }
    if (first == nullptr) break;
    writeStretch(text.substr(done, opening - done), '<', out);
    const std::size_t end = first->ElementEnd(text, opening);
    writeElement(text.substr(opening, end - opening), out);
    done = end;
  }
  if (done < text.size()) writeStretch(text.substr(done), next, out);
}

// Builds a result of `change`s: a text without the elements is the
// change's alone; one with elements is built once, at about its size (a
// stretch comes before every element, if only an empty one).
ElementStretchWriter AppendingChange(std::string_view text, const StretchChange& change) {
  return [text, &change](std::string_view stretch, char next, std::string& out) {
    if (stretch.size() == text.size()) {
      out = change(stretch, next);
      return;
    }
    Platform::AppendToResult(out, change(stretch, next), text.size());
  };
}

// Where a script element's tag name ends: it begins "<script".
constexpr std::size_t kTagNameEnd = std::string_view("<script").size();

// The literals of a script element's code, or the whole text of a data
// script.
std::vector<SqueezerPasses::LiteralDelimiters> ScriptElementData(std::string_view script) {
  const std::size_t textStart = DataScriptTextStart(script.substr(kTagNameEnd));
  if (textStart == std::string_view::npos) return SqueezerPasses::FindScriptLiterals(script);
  static const TextFinder closing("</script", CaseMode::IgnoreCase);
  const std::size_t tagEnd = kTagNameEnd + textStart - 1;
  return {{tagEnd, std::min(closing.FindIn(script, tagEnd), script.size())}};
}

}  // namespace

bool HoldsElement(std::string_view text, std::span<const std::string_view> elements) {
  return std::any_of(elements.begin(), elements.end(), [text](std::string_view name) {
    return OpeningSearch(name).NextOpening(text, 0) != TextFinder::npos;
  });
}

void WriteOutsideScriptLiterals(std::string_view text, const ElementStretchWriter& write, std::string& out, char next) {
  WriteElementsAndOutside(
      text, kScriptElements, write,
      [&write, text](std::string_view script, std::string& into) {
        SqueezerPasses::ProtectedCode hidden = SqueezerPasses::ProtectLiterals(script, ScriptElementData(script));
        std::string code;
        write(hidden.code, '\0', code);
        Platform::AppendToResult(into, SqueezerPasses::RestoreLiterals(code, hidden.literals), text.size());
      },
      next, out);
}

void WriteOutsideElements(std::string_view text, std::span<const std::string_view> elements,
                          const ElementStretchWriter& write, std::string& out) {
  WriteElementsAndOutside(
      text, elements, write,
      [text](std::string_view element, std::string& into) { Platform::AppendToResult(into, element, text.size()); },
      '\0', out);
}

std::string ChangeOutsideElements(std::string_view text, std::span<const std::string_view> elements,
                                  const StretchChange& change) {
  return ChangeElementsAndOutside(text, elements, change, nullptr);
}

std::string ChangeElementsAndOutside(std::string_view text, std::span<const std::string_view> elements,
                                     const StretchChange& change, const ElementChange& changeElement, char next) {
  std::string result;
  WriteElementsAndOutside(
      text, elements, AppendingChange(text, change),
      [&changeElement, text](std::string_view element, std::string& out) {
        if (changeElement)
          Platform::AppendToResult(out, changeElement(element), text.size());
        else
          Platform::AppendToResult(out, element, text.size());
      },
      next, result);
  return result;
}

std::vector<SqueezerPasses::LiteralDelimiters> FindScriptData(std::string_view text) {
  std::vector<SqueezerPasses::LiteralDelimiters> data;
  OpeningSearch scripts(kScriptElements[0]);
  for (std::size_t opening, done = 0; (opening = scripts.NextOpening(text, done)) != TextFinder::npos;) {
    done = scripts.ElementEnd(text, opening);
    for (const auto& found : ScriptElementData(text.substr(opening, done - opening)))
      data.push_back({opening + found.opening, opening + found.closing});
  }
  return data;
}

std::vector<SqueezerPasses::LiteralDelimiters> FindStyleElementStrings(std::string_view text) {
  std::vector<SqueezerPasses::LiteralDelimiters> strings;
  OpeningSearch styles(kCodeElements[1]);
  for (std::size_t opening, done = 0; (opening = styles.NextOpening(text, done)) != TextFinder::npos;) {
    done = styles.ElementEnd(text, opening);
    for (const auto& found : SqueezerPasses::FindElementLiterals(text.substr(opening, done - opening),
                                                                 SqueezerPasses::FindStyleSheetStrings))
      strings.push_back({opening + found.opening, opening + found.closing});
  }
  return strings;
}

bool ElementsHold(std::string_view text, std::string_view element, const TextFinder& find) {
  OpeningSearch elements(element);
  const std::size_t nameEnd = 1 + element.size();
  for (std::size_t opening, done = 0; (opening = elements.NextOpening(text, done)) != TextFinder::npos;) {
    done = elements.ElementEnd(text, opening);
    if (find.FoundIn(text.substr(opening + nameEnd, done - opening - nameEnd))) return true;
  }
  return false;
}

std::string ChangeOutsideScriptLiterals(std::string_view text, const StretchChange& change, char next) {
  std::string result;
  WriteOutsideScriptLiterals(text, AppendingChange(text, change), result, next);
  return result;
}

}  // namespace OptimizeModule
