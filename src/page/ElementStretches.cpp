#include "page/ElementStretches.h"

#include "optimizers/CodeLiterals.h"
#include "platform/text/TextFinder.h"

#include <algorithm>
#include <vector>

namespace OptimizeModule {
namespace {

using Platform::CaseMode;
using Platform::TextFinder;

bool EndsTagName(std::string_view text, std::size_t at) {
  if (at >= text.size()) return true;
  const char c = text[at];
  return c == '>' || c == '/' || c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

// One element name: where its next opening stands, found once and looked
// for again only when the walk has passed it, so the page is read once.
class OpeningSearch {
 public:
  explicit OpeningSearch(std::string_view name)
      : nameLength_(name.size()),
        opening_("<" + std::string(name), CaseMode::IgnoreCase),
        closing_("</" + std::string(name), CaseMode::IgnoreCase) {}

  std::size_t NextOpening(std::string_view text, std::size_t from) {
    if (searched_ && (next_ == TextFinder::npos || next_ >= from)) return next_;
    searched_ = true;
    next_ = opening_.FindIn(text, from);
    while (next_ != TextFinder::npos && !EndsTagName(text, next_ + 1 + nameLength_))
      next_ = opening_.FindIn(text, next_ + 1);
    return next_;
  }

  // The offset just behind the element that opens at `opening`.
  std::size_t ElementEnd(std::string_view text, std::size_t opening) const {
    const std::size_t closing = closing_.FindIn(text, opening + 1 + nameLength_);
    if (closing == TextFinder::npos) return text.size();
    const std::size_t angle = text.find('>', closing);
    return angle == std::string_view::npos ? text.size() : angle + 1;
  }

 private:
  std::size_t nameLength_;
  TextFinder opening_, closing_;
  bool searched_ = false;
  std::size_t next_ = TextFinder::npos;
};

}  // namespace

std::string ChangeOutsideElements(std::string_view text, std::span<const std::string_view> elements,
                                  const StretchChange& change) {
  return ChangeElementsAndOutside(text, elements, change, nullptr);
}

std::string ChangeElementsAndOutside(std::string_view text, std::span<const std::string_view> elements,
                                     const StretchChange& change, const ElementChange& changeElement, char next) {
  std::vector<OpeningSearch> searches(elements.begin(), elements.end());
  std::string result;
  std::size_t done = 0;
  while (done < text.size()) {
    std::size_t opening = TextFinder::npos;
    OpeningSearch* first = nullptr;
    for (OpeningSearch& search : searches) {
      const std::size_t at = search.NextOpening(text, done);
      if (at < opening) opening = at, first = &search;
    }
    if (first == nullptr) break;
    if (done == 0) result.reserve(text.size());
    result.append(change(text.substr(done, opening - done), '<'));
    const std::size_t end = first->ElementEnd(text, opening);
    const std::string_view element = text.substr(opening, end - opening);
    if (changeElement)
      result.append(changeElement(element));
    else
      result.append(element);
    done = end;
  }
  // A text without the elements is the change's alone.
  if (done == 0) return text.empty() ? result : change(text, next);
  if (done < text.size()) result.append(change(text.substr(done), next));
  return result;
}

std::string ChangeOutsideScriptLiterals(std::string_view text, const StretchChange& change, char next) {
  static constexpr std::array<std::string_view, 1> kScript = {"script"};
  return ChangeElementsAndOutside(
      text, kScript, change,
      [&change](std::string_view script) {
        SqueezerPasses::ProtectedCode hidden = SqueezerPasses::ProtectScriptLiterals(script);
        return SqueezerPasses::RestoreLiterals(change(hidden.code, '\0'), hidden.literals);
      },
      next);
}

}  // namespace OptimizeModule
