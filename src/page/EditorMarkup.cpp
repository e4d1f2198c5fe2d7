#include "page/EditorMarkup.h"

#include "page/MarkupReading.h"
#include "platform/text/AnyTextFinder.h"
#include "platform/text/Strings.h"

#include <algorithm>
#include <array>
#include <optional>

namespace OptimizeModule {
namespace {

using Platform::CaseMode;

// Every literal that the removal begins with contains one of these, letter
// case ignored, and none holds a return. Each is the part of its literal
// whose first bytes pages rarely hold ("nosave" without its blank, "-
// instance" without the comment's opening), so the walk over every page
// seldom stops to look closer.
constexpr std::array<std::string_view, 10> kEditorTraces{
    "nosave",           "<cs",        "</cs",        "x-claris", "gridx", "gridy",
    "naturalsizeflag=", "- instance", "<table cool", "cntrlrow>"};

// Where in its tag a leftover attribute is taken, and how much of the tag
// goes with it: its name and value, letter case ignored, and for the first
// attribute of a table its blank before it too. Each place is where the
// editors wrote it, and what the trace above finds.
enum class Place {
  Anywhere,
  FirstWithBlank,  // right behind the tag's name and one blank
  BeforeTagEnd,    // right before the tag's ">"
};

struct LeftoverAttribute {
  std::string_view name;
  Place place;
  bool needsValue;
  std::size_t shorterThan;       // the name and value together; 0 for any length
  std::string_view onlyInTag{};  // the tag it stands in, where it matters
};

// The grid positions are short numbers: a longer value is no editor's.
constexpr std::array<LeftoverAttribute, 9> kLeftovers{{
    {"gridx", Place::Anywhere, true, 15},
    {"gridy", Place::Anywhere, true, 15},
    {"naturalsizeflag", Place::Anywhere, true, 25},
    {"showgridx", Place::Anywhere, false, 0},
    {"showgridy", Place::Anywhere, false, 0},
    {"usegridx", Place::Anywhere, false, 0},
    {"usegridy", Place::Anywhere, false, 0},
    {"cntrlrow", Place::BeforeTagEnd, false, 0},
    {"cool", Place::FirstWithBlank, false, 0, "table"},
}};

// Written as a pair, one blank apart; the pair goes, the blanks around it
// stay.
constexpr std::string_view kClarisWidth = "X-CLARIS-USEIMAGEWIDTH", kClarisHeight = "X-CLARIS-USEIMAGEHEIGHT";

struct Removal {
  std::size_t begin, end;
};

std::string_view NameOf(std::string_view text, const TagAttribute& attribute) {
  return text.substr(attribute.nameBegin, attribute.nameEnd - attribute.nameBegin);
}

// A value that holds server code, a cut-out block's placeholder or a
// stand-in for hidden code goes with none of them.
bool HoldsCode(std::string_view attribute) { return attribute.find_first_of("<\x01") != std::string_view::npos; }

// The tags of server code (ColdFusion's "<cfset gridx=1>", "<asp:...>")
// set variables, not attributes.
bool IsServerTag(std::string_view name) {
  return (name.size() >= 2 && Platform::SameText(name.substr(0, 2), "cf")) || name.find(':') != std::string_view::npos;
}

std::optional<Removal> LeftoverRemoval(std::string_view text, const MarkupTag& tag, const TagAttribute& attribute) {
  const std::string_view name = NameOf(text, attribute);
  const std::string_view whole = text.substr(attribute.nameBegin, attribute.end - attribute.nameBegin);
  if (HoldsCode(whole)) return std::nullopt;
  // Netscape's mark, in its capitals only, as the editors wrote it.
  if (name == "NOSAVE" && !attribute.hasValue && text[attribute.nameBegin - 1] == ' ')
    return Removal{attribute.nameBegin - 1, attribute.nameEnd};
  for (const LeftoverAttribute& leftover : kLeftovers) {
    if (!Platform::SameText(name, leftover.name)) continue;
    const std::string_view tagName = text.substr(tag.nameBegin, tag.nameEnd - tag.nameBegin);
    if (!leftover.onlyInTag.empty() && !Platform::SameText(tagName, leftover.onlyInTag)) return std::nullopt;
    if (leftover.needsValue != attribute.hasValue) return std::nullopt;
    if (leftover.shorterThan != 0 && (whole.size() >= leftover.shorterThan || whole.find('\r') != whole.npos))
      return std::nullopt;
    switch (leftover.place) {
      case Place::Anywhere:
        return Removal{attribute.nameBegin, attribute.end};
      case Place::FirstWithBlank:
        if (attribute.nameBegin != tag.nameEnd + 1 || text[tag.nameEnd] != ' ') return std::nullopt;
        return Removal{tag.nameEnd, attribute.end};
      case Place::BeforeTagEnd:
        if (attribute.end >= text.size() || text[attribute.end] != '>') return std::nullopt;
        return Removal{attribute.nameBegin, attribute.end};
    }
  }
  return std::nullopt;
}

bool HoldsServerCodeOpener(std::string_view text) {
  return text.find("<?") != std::string_view::npos || text.find("<%") != std::string_view::npos;
}

class EditorReading : public MarkupVisitor {
 public:
  void Tag(std::string_view text, const MarkupTag& tag) override {
    tagRemovalsFrom_ = removals_.size();
    const std::string_view name = text.substr(tag.nameBegin, tag.nameEnd - tag.nameBegin);
    if (tag.isEndTag || IsServerTag(name)) return;
    const auto& attributes = tag.attributes;
    for (std::size_t i = 0; i < attributes.size(); ++i) {
      if (i + 1 < attributes.size() && IsClarisPair(text, attributes[i], attributes[i + 1])) {
        removals_.push_back({attributes[i].nameBegin, attributes[i + 1].nameEnd});
        ++i;
        continue;
      }
      if (const std::optional<Removal> removal = LeftoverRemoval(text, tag, attributes[i]))
        removals_.push_back(*removal);
    }
  }

  void NonMarkup(std::string_view text, const NonMarkupStretch& stretch) override {
    if (stretch.kind == NonMarkupKind::Value && RemovedFromTag(stretch.begin)) return;
    if (stretch.kind == NonMarkupKind::Comment && text.substr(stretch.open).starts_with("<!-- Instance")) return;
    const std::string_view inside = text.substr(stretch.begin, stretch.end - stretch.begin);
    const bool keepsLines = stretch.kind == NonMarkupKind::Value || stretch.kind == NonMarkupKind::ElementText;
    const bool emptyLine = keepsLines && inside.find("\r\r") != inside.npos;
    // A value that holds server code (a PHP block's stand-in) keeps the
    // element around it, which would take the code with it.
    const bool serverCode = stretch.kind == NonMarkupKind::Value && HoldsServerCodeOpener(inside);
    if (emptyLine || serverCode || HoldsEditorTraces(inside)) otherText_.push_back(stretch);
  }

  // The text without the removals; the other text's delimiters moved with
  // it.
  EditorMarkup Finish(std::string_view text) const {
    EditorMarkup result;
    result.text.reserve(text.size());
    std::size_t done = 0, removed = 0;
    auto other = otherText_.begin();
    for (const Removal& removal : removals_) {
      for (; other != otherText_.end() && other->begin < removal.begin; ++other)
        result.otherText.push_back({other->begin - 1 - removed, other->end - removed});
      result.text.append(text.substr(done, removal.begin - done));
      removed += removal.end - removal.begin;
      done = removal.end;
    }
    for (; other != otherText_.end(); ++other)
      result.otherText.push_back({other->begin - 1 - removed, other->end - removed});
    result.text.append(text.substr(done));
    return result;
  }

 private:
  static bool IsClarisPair(std::string_view text, const TagAttribute& width, const TagAttribute& height) {
    return !width.hasValue && !height.hasValue && height.nameBegin == width.nameEnd + 1 && text[width.nameEnd] == ' ' &&
           Platform::SameText(NameOf(text, width), kClarisWidth) &&
           Platform::SameText(NameOf(text, height), kClarisHeight);
  }

  // Whether a removal from the last tag read takes the byte at `at`: a
  // removed attribute's value goes with it.
  bool RemovedFromTag(std::size_t at) const {
    return std::any_of(removals_.begin() + static_cast<std::ptrdiff_t>(tagRemovalsFrom_), removals_.end(),
                       [at](const Removal& removal) { return removal.begin <= at && at < removal.end; });
  }

  std::vector<Removal> removals_;
  std::size_t tagRemovalsFrom_ = 0;
  std::vector<NonMarkupStretch> otherText_;
};

}  // namespace

bool HoldsLinesOfElements(std::string_view text) {
  static constexpr std::array<std::string_view, 7> kOpenings{"<script", "<style",   "<textarea", "<pre",
                                                             "<xmp",    "<listing", "<plaintext"};
  static const Platform::AnyTextFinder openings(kOpenings, CaseMode::IgnoreCase);
  return openings.FoundIn(text);
}

bool HoldsEditorTraces(std::string_view text) {
  static const Platform::AnyTextFinder traces(kEditorTraces, CaseMode::IgnoreCase);
  return traces.FoundIn(text);
}

EditorMarkup ReadEditorMarkup(std::string_view text) {
  EditorReading reading;
  ReadMarkup(text, reading);
  return reading.Finish(text);
}

}  // namespace OptimizeModule
