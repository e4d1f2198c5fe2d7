#pragma once

// The kinds of block that block protection cuts, and the texts that mark
// them. Internal to the optimizers.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text/TextFinder.h"

namespace PrepareHandling {

// Every placeholder begins with this; passes that delete text keep any
// stretch that holds it.
inline constexpr std::string_view kPlaceholderStart = "<^7@q3";

// Offset of the first text at or after `from` that reads kPlaceholderStart
// ignoring case, or npos. Placeholders are looked for in every page twice
// or more, so the search runs on the part that has no case.
std::size_t FindPlaceholderStart(std::string_view text, std::size_t from = 0);

// Offset of the first store placeholder at or after `from`, or npos: one
// that parts a store's blocks, not one that a block holds for a block of a
// kind cut before it.
std::size_t FindStorePlaceholder(std::string_view store, std::size_t from = 0);
inline constexpr std::size_t kKindCodeLength = 6;

// Gives `visit` each block of a store, as the offsets of its first byte and
// of the byte after it, in order. Each block after the first begins with
// its placeholder.
template <typename Visit>
void ForEachStoreBlock(std::string_view store, Visit visit) {
  for (std::size_t blockStart = 0; blockStart < store.size();) {
    const std::size_t next = FindStorePlaceholder(store, blockStart + 1);
    const std::size_t blockEnd = next == std::string_view::npos ? store.size() : next;
    visit(blockStart, blockEnd);
    blockStart = blockEnd;
  }
}

// The control characters that mark blocks while a page is cut and restored.
// The page's own wait behind stand-ins meanwhile (OwnMarkBytes.h).
inline constexpr char kAspMark = '\x05';
inline constexpr char kFirstMark = '\x06';  // also marks PHP closings and ASP numbers
inline constexpr char kClosingTagMark = '\x07';
inline constexpr char kMarkBytes[] = {kAspMark, kFirstMark, kClosingTagMark};
inline constexpr std::string_view kMarkCharacters{kMarkBytes, sizeof kMarkBytes};

// Deletes every mark character from `text`.
void DeleteMarkCharacters(std::string& text);

// One kind: its codes in placeholders and the module variables it fills.
struct BlockKind {
  std::string_view pageCode;   // six letters, in page placeholders
  std::string_view storeCode;  // six letters, in store placeholders
  std::string* store;
  std::int32_t* count;
  bool* balanced;
  std::string* tag;              // the tag name in the page's tag case; null for PHP and ASP code
  std::string_view upperTag;     // empty for PHP and ASP code
  std::string_view openingLead;  // what must stand before an opening's "<": CR for scripts
  // PHP and ASP code: the character after the opening's "<" and before
  // the closing's ">", the mark written with it, and the mark between a
  // placeholder's code and its number.
  char codeDelimiter;
  char codeMark;
  std::string_view numberMark;
  // When not empty, the kind is cut only from a page whose name holds one
  // of these extensions.
  std::array<std::string_view, 2> nameGate;
};

// The kinds that are cut, in the order Separation cuts them;
// Recombination restores them in the reverse order. Textarea elements are
// cut like pre elements, since a browser shows both as they stand, and
// first: what a text area holds is its text, never a script or a style
// sheet of the page, however it reads. A text area's tags inside a comment
// or a script are no text area (RawTextStretches.h).
inline constexpr std::size_t kCutKindCount = 10;
const std::array<BlockKind, kCutKindCount>& CutKinds();
inline constexpr std::size_t kTextareaKind = 0;
inline constexpr std::size_t kScriptKind = 2;
inline constexpr std::size_t kPhpKind = 7;
// The object kind: reset with the others and never cut.
const BlockKind& ObjectKind();

// How one kind's openings and closings read in a page, in the store and in
// the page while it is cut.
struct Delimiters {
  Platform::CaseMode mode;
  std::string opening;     // the text searched: "<script" after a CR, "<?", "<%"
  std::string body;        // what the opening keeps in the block after its "<": tag name, "?", "%"
  std::string firstMark;   // after the first block's body
  std::string closing;     // "</script", "?>", "%>"
  std::string closeMark;   // what follows a page placeholder: "/" tag Chr(7), Chr(6) ">", Chr(5) ">"
  std::string numberMark;  // between the code and the number of a placeholder: Chr(6) for ASP

  // Bytes of the opening before its "<".
  std::size_t LeadLength() const { return opening.size() - 1 - body.size(); }
};

Delimiters DelimitersOf(const BlockKind& kind);

std::string PagePlaceholderPrefix(const BlockKind& kind, const Delimiters& delimiters);
std::string StorePlaceholderPrefix(const BlockKind& kind, const Delimiters& delimiters);

}  // namespace PrepareHandling
