#include "page/MarkupReading.h"

#include "optimizers/ByteSearch.h"
#include "page/HtmlBytes.h"
#include "page/TagReading.h"
#include "platform/text/Strings.h"
#include "platform/text/TextFinder.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace OptimizeModule {
namespace {

using Platform::CaseMode;
using Platform::TextFinder;
using SqueezerPasses::NextOf;

constexpr std::size_t npos = std::string_view::npos;

std::size_t SkipWhiteSpace(std::string_view text, std::size_t at) {
  while (at < text.size() && IsHtmlWhiteSpace(text[at])) ++at;
  return at;
}

// The elements whose text the reading passes over, with the search for
// the opening of their closing tags.
struct PassedElement {
  std::string_view name;
  TextFinder closing;
};

const std::array<PassedElement, 8>& PassedElements() {
  static const std::array<PassedElement, 8> elements{{
      {"script", TextFinder("</script", CaseMode::IgnoreCase)},
      {"style", TextFinder("</style", CaseMode::IgnoreCase)},
      {"title", TextFinder("</title", CaseMode::IgnoreCase)},
      {"textarea", TextFinder("</textarea", CaseMode::IgnoreCase)},
      {"xmp", TextFinder("</xmp", CaseMode::IgnoreCase)},
      {"plaintext", TextFinder("</plaintext", CaseMode::IgnoreCase)},
      {"pre", TextFinder("</pre", CaseMode::IgnoreCase)},
      {"listing", TextFinder("</listing", CaseMode::IgnoreCase)},
  }};
  return elements;
}

class Reader {
 public:
  Reader(std::string_view text, MarkupVisitor& visitor) : text_(text), visitor_(visitor) {}

  void Read() {
    for (std::size_t open = NextOf(text_, 0, '<'); open < text_.size();)
      open = NextOf(text_, OpensTag(text_, open) ? ReadTagAt(open) : PassNonTag(open), '<');
  }

 private:
  // Reads the tag at `open` and, for an element whose text is passed over,
  // that text; answers where the reading goes on.
  std::size_t ReadTagAt(std::size_t open) {
    MarkupTag tag{};
    tag.open = open;
    tag.isEndTag = text_[open + 1] == '/';
    tag.nameBegin = open + (tag.isEndTag ? 2 : 1);
    tag.nameEnd = tag.nameBegin;
    while (!EndsTagName(text_, tag.nameEnd)) ++tag.nameEnd;
    tag.end = ReadAttributes(tag.nameEnd);
    tag.attributes = attributes_;
    visitor_.Tag(text_, tag);
    // The values and the blocks among the attributes, in page order.
    auto block = tagBlocks_.begin();
    for (const TagAttribute& attribute : attributes_) {
      for (; block != tagBlocks_.end() && block->begin < attribute.nameBegin; ++block)
        visitor_.NonMarkup(text_, *block);
      if (attribute.hasValue && attribute.valueEnd > attribute.valueBegin)
        visitor_.NonMarkup(text_, {open, attribute.valueBegin, attribute.valueEnd, NonMarkupKind::Value});
    }
    for (; block != tagBlocks_.end(); ++block) visitor_.NonMarkup(text_, *block);
    if (tag.isEndTag) return tag.end;
    const std::string_view name = text_.substr(tag.nameBegin, tag.nameEnd - tag.nameBegin);
    for (const PassedElement& element : PassedElements()) {
      if (!Platform::SameText(name, element.name)) continue;
      const std::size_t closing = ClosingTagFrom(text_, tag.end, element.closing);
      if (closing > tag.end) visitor_.NonMarkup(text_, {open, tag.end, closing, NonMarkupKind::ElementText});
      return closing;
    }
    return tag.end;
  }

  // The attributes from `at` to the tag's ">" into attributes_, and the
  // server code blocks that stand among them, whose output the browser
  // reads there ("<p <?php echo $attributes; ?>>"), into tagBlocks_;
  // answers the offset past the ">", or the text's end.
  std::size_t ReadAttributes(std::size_t at) {
    attributes_.clear();
    tagBlocks_.clear();
    for (;;) {
      while (at < text_.size() && (IsHtmlWhiteSpace(text_[at]) || text_[at] == '/')) ++at;
      if (at == text_.size()) return at;
      if (text_[at] == '>') return at + 1;
      if (const std::size_t close = ServerBlockClose(text_, at); close != npos) {
        tagBlocks_.push_back({at, at + 2, close, NonMarkupKind::ServerBlock});
        at = close + 2;
        continue;
      }
      TagAttribute attribute{};
      attribute.nameBegin = at;
      // A name may begin with "=", and hold server code ("data-<?= $k ?>").
      for (++at; !EndsTagName(text_, at) && text_[at] != '=';) at = StepOverServerBlock(text_, at);
      attribute.nameEnd = attribute.end = attribute.valueBegin = attribute.valueEnd = at;
      const std::size_t equals = SkipWhiteSpace(text_, at);
      if (equals < text_.size() && text_[equals] == '=') {
        attribute.hasValue = true;
        ReadValue(SkipWhiteSpace(text_, equals + 1), attribute);
        at = attribute.end;
      }
      attributes_.push_back(attribute);
    }
  }

  void ReadValue(std::size_t at, TagAttribute& attribute) const {
    if (at < text_.size() && (text_[at] == '"' || text_[at] == '\'')) {
      attribute.quote = text_[at];
      attribute.valueBegin = at + 1;
      attribute.valueEnd = QuotedValueEnd(text_, at + 1, attribute.quote);
      attribute.end = attribute.valueEnd == text_.size() ? text_.size() : attribute.valueEnd + 1;
      return;
    }
    // An unquoted value runs to white space or ">", over the server code
    // whose output it holds ("value=<?php echo $n ?>").
    attribute.valueBegin = attribute.valueEnd = at;
    while (attribute.valueEnd < text_.size() && !IsHtmlWhiteSpace(text_[attribute.valueEnd]) &&
           text_[attribute.valueEnd] != '>')
      attribute.valueEnd = StepOverServerBlock(text_, attribute.valueEnd);
    attribute.end = attribute.valueEnd;
  }

  // What opens at `open` and is no tag; answers where the reading goes on.
  std::size_t PassNonTag(std::size_t open) {
    if (OpensServerBlock(text_, open)) {
      const std::size_t close = ServerBlockClose(text_, open);
      const std::size_t end = close == npos ? text_.size() : close;
      Stretch(open, open + 2, end, NonMarkupKind::ServerBlock);
      return end == text_.size() ? end : end + 2;
    }
    const std::size_t next = SkipNonTag(text_, open);
    const std::string_view passed = text_.substr(open, next - open);
    if (passed.starts_with("<!--")) {
      // Its text lies between "<!--" and the "-->" that SkipNonTag passed
      // ("<!-->" and "<!--->" hold none), which an unclosed comment lacks.
      Stretch(open, open + 4, passed.ends_with("-->") ? next - 3 : next, NonMarkupKind::Comment);
    } else if (passed.starts_with("<!")) {
      Stretch(open, open + 2, passed.ends_with('>') ? next - 1 : next, NonMarkupKind::Declaration);
    }
    return next;
  }

  void Stretch(std::size_t open, std::size_t begin, std::size_t end, NonMarkupKind kind) {
    if (end > begin) visitor_.NonMarkup(text_, {open, begin, end, kind});
  }

  std::string_view text_;
  MarkupVisitor& visitor_;
  std::vector<TagAttribute> attributes_;
  std::vector<NonMarkupStretch> tagBlocks_;
};

}  // namespace

void ReadMarkup(std::string_view text, MarkupVisitor& visitor) { Reader(text, visitor).Read(); }

const TagPlace* MarkupLayout::TagAt(std::size_t open) const {
  const auto found = std::lower_bound(tags.begin(), tags.end(), open,
                                      [](const TagPlace& tag, std::size_t at) { return tag.open < at; });
  return found != tags.end() && found->open == open ? &*found : nullptr;
}

MarkupLayout ReadMarkupLayout(std::string_view text) {
  class Collector : public MarkupVisitor {
   public:
    void Tag(std::string_view, const MarkupTag& tag) override {
      layout.tags.push_back({tag.open, tag.nameBegin, tag.nameEnd, tag.end, tag.isEndTag});
    }
    void NonMarkup(std::string_view, const NonMarkupStretch& stretch) override {
      if (stretch.kind == NonMarkupKind::ServerBlock) layout.serverBlocks.push_back(stretch);
    }
    MarkupLayout layout;
  } collector;
  ReadMarkup(text, collector);
  return std::move(collector.layout);
}

bool TagIsNamed(std::string_view text, const TagPlace& tag, std::string_view name) {
  return Platform::SameText(text.substr(tag.nameBegin, tag.nameEnd - tag.nameBegin), name);
}

}  // namespace OptimizeModule
