// Reading a page for the tags that its browser reads as markup, and for
// what it reads as no markup: the inside of attribute values, comments,
// declarations and processing instructions, of server code blocks ("<?"
// to "?>", "<%" to "%>"), and the text of the elements in which no tag
// opens (script, style, title, textarea, xmp, plaintext) or whose text is
// shown as written (pre, listing). A pass that removes or rewrites tags
// asks this reading where they stand, so the same words written in the
// reader's text, a value or code stay as they are.
//
// A tag's attributes are read as a browser's tokenizer reads them: a name
// up to white space, "/", ">" or "=", then an optional "=" and a value,
// quoted (to its closing quote) or not (to white space or ">"). A server
// code block among them or in a value is read whole, as the server
// replaces it before the browser reads the tag.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace OptimizeModule {

struct TagAttribute {
  std::size_t nameBegin, nameEnd;
  // The value without its quotes; empty, at nameEnd, when there is none.
  std::size_t valueBegin, valueEnd;
  std::size_t end;  // past the value and its closing quote, or nameEnd
  bool hasValue;
  char quote;  // '"' or '\'' for a quoted value, else '\0'
};

struct MarkupTag {
  std::size_t open;  // its "<"
  std::size_t nameBegin, nameEnd;
  std::size_t end;  // past its ">", or the text's end
  bool isEndTag;
  std::span<const TagAttribute> attributes;
};

enum class NonMarkupKind { Value, Comment, Declaration, ServerBlock, ElementText };

// What the reading passes over: its bytes are [begin, end), between the
// delimiters that stand at `begin - 1` (a quote, "=", "<!--", ...) and at
// `end`; `open` is where the thing that holds them begins (a tag's or a
// comment's "<").
struct NonMarkupStretch {
  std::size_t open, begin, end;
  NonMarkupKind kind;
};

class MarkupVisitor {
 public:
  virtual ~MarkupVisitor() = default;
  // Each tag of the markup, start and end tags alike, in page order; its
  // quoted and unquoted values come after it as stretches.
  virtual void Tag(std::string_view text, const MarkupTag& tag) = 0;
  virtual void NonMarkup(std::string_view text, const NonMarkupStretch& stretch) = 0;
};

// Reads `text` from its start, outside any element.
void ReadMarkup(std::string_view text, MarkupVisitor& visitor);

// Where a tag stands, for passes that look at tags one beside the other.
struct TagPlace {
  std::size_t open, nameBegin, nameEnd, end;
  bool isEndTag;
};

// The tags of the markup and the server code blocks, in page order.
struct MarkupLayout {
  std::vector<TagPlace> tags;
  std::vector<NonMarkupStretch> serverBlocks;

  // The tag that opens at `open`, or null where no tag of the markup does.
  const TagPlace* TagAt(std::size_t open) const;
};

MarkupLayout ReadMarkupLayout(std::string_view text);

// Whether the tag's name is `name`, letter case ignored.
bool TagIsNamed(std::string_view text, const TagPlace& tag, std::string_view name);

}  // namespace OptimizeModule
