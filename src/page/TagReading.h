// Reading a page's markup as a browser's tokenizer reads it: where a tag
// opens, what is no tag (a comment, a declaration, a processing
// instruction), and where the tags' quoted attribute values stand. Passes
// that work on markup use it to leave attribute values as they are: a
// value is data that a script or a form reads byte for byte.
#pragma once

#include "optimizers/ByteSearch.h"
#include "page/HtmlBytes.h"
#include "platform/text/TextFinder.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace OptimizeModule {

// A "<" that a letter, or "/" and a letter, follows.
inline bool OpensTag(std::string_view text, std::size_t open) {
  if (open + 1 < text.size() && IsAsciiLetter(text[open + 1])) return true;
  return open + 2 < text.size() && text[open + 1] == '/' && IsAsciiLetter(text[open + 2]);
}

// Whether server code opens at `at`: "<?" or "<%". The server writes its
// output in the block's place before a browser reads the page, so a tag's
// reading goes over a whole block written in it ("<p <?php echo $a; ?>>",
// "title=\"<?php echo "a"; ?>\"").
inline bool OpensServerBlock(std::string_view text, std::size_t at) {
  return at + 1 < text.size() && text[at] == '<' && (text[at + 1] == '?' || text[at + 1] == '%');
}

// Where the "?>" or "%>" of the block that opens at `open` stands; npos
// where no block opens there or it never closes.
std::size_t ServerBlockClose(std::string_view text, std::size_t open);

// Just behind the server code block that opens at `at` and closes, else
// just behind the byte there: a reading steps over a block whole.
inline std::size_t StepOverServerBlock(std::string_view text, std::size_t at) {
  const std::size_t close = ServerBlockClose(text, at);
  return close == std::string_view::npos ? at + 1 : close + 2;
}

// From a "<" in a quoted value on: where the value finds its closing
// `quote`, over the server code blocks in it; the text's size when it
// finds none.
std::size_t QuotedValueEndFrom(std::string_view text, std::size_t at, char quote);

// Where the quoted value that begins at `at` finds its closing `quote`, as
// above. Most values hold no "<": they end at the first quote.
inline std::size_t QuotedValueEnd(std::string_view text, std::size_t at, char quote) {
  at = SqueezerPasses::NextOf(text, at, quote, '<');
  return at < text.size() && text[at] == '<' ? QuotedValueEndFrom(text, at, quote) : at;
}

// Where the first closing tag that `closing` (a search for "</" and an
// element's name) finds at or after `from` begins, the name ending right
// behind it ("</pre>" ends a pre element, "</prefix>" does not); the
// text's size when none does.
std::size_t ClosingTagFrom(std::string_view text, std::size_t from, const Platform::TextFinder& closing);

// Where what opens at `open` is no tag, the offset to go on from: past a
// comment's end, a declaration's or processing instruction's ">", or the
// "<" itself.
std::size_t SkipNonTag(std::string_view text, std::size_t open);

// Just behind the ">" of the tag that opens at `open`, its quoted values
// and its server code read as a browser reads them (a ">" in one ends
// nothing), or the text's end when the tag does not close.
std::size_t TagEnd(std::string_view text, std::size_t open);

// Where the start tag that holds `at`, between its name and its ">", opens;
// npos where none does. A "<!--" there opens no comment to a browser, which
// reads it as part of an attribute's name (phpBB's
// "<input <!-- IF X -->checked<!-- ENDIF -->>"). The tag asked about is the
// one that the last "<" before `at` opens.
std::size_t StartTagHolding(std::string_view text, std::size_t at);

// The bytes between the quotes of one quoted attribute value.
struct ValueStretch {
  std::size_t begin, end;
};

// Every quoted attribute value of the page's tags, in page order. A value
// whose closing quote never comes runs to the end of the text.
std::vector<ValueStretch> QuotedAttributeValues(std::string_view text);

// The quoted attribute values that `keeps` picks (asked as below), in page
// order. A page without any is not walked tag by tag.
std::vector<ValueStretch> PickedAttributeValues(std::string_view text,
                                                const std::function<bool(std::string_view value)>& keeps);

// `text` with the quoted attribute values that `keeps` picks byte for byte
// as they were, and the stretches between them changed. Each stretch keeps
// the quotes beside it, so a change sees what a value stands next to. A
// pass picks the values that hold what it would change: the others go
// along with the stretch around them, which keeps the stretches few.
// `keeps` answers from the bytes it is given alone; it may be asked about
// quoted text that turns out to be no value. It looks for what a text
// holds: it is also asked about several texts joined by NUL bytes, and
// must pick the join where it would pick one of them.
std::string ChangeOutsideAttributeValues(std::string_view text,
                                         const std::function<bool(std::string_view value)>& keeps,
                                         const std::function<std::string(std::string_view stretch)>& change);

// The same for a change that takes its stretch as a string of its own: a
// text without a kept value is handed to it whole, not copied.
std::string ChangeOutsideAttributeValuesOfOwnText(std::string text,
                                                  const std::function<bool(std::string_view value)>& keeps,
                                                  const std::function<std::string(std::string stretch)>& change);

// Writes a changed stretch onto the end of `out`.
using StretchWriter = std::function<void(std::string_view stretch, std::string& out)>;

// The same written onto the end of `out`, kept values and all: nested in
// another walk's writer, it adds to one result instead of building its own.
void WriteOutsideAttributeValues(std::string_view text, const std::function<bool(std::string_view value)>& keeps,
                                 const StretchWriter& write, std::string& out);

// `text` with every start tag whose name begins with `namePrefix`, letter
// case ignored, changed: `change` gets the tag from its "<" to just behind
// its ">". What reads as no tag (a comment, a declaration) stays.
std::string ChangeStartTagsNamed(std::string_view text, std::string_view namePrefix,
                                 const std::function<std::string(std::string_view tag)>& change);

// `text` with every quoted attribute value changed, given with its quote.
std::string ChangeAttributeValues(std::string_view text,
                                  const std::function<std::string(std::string_view value, char quote)>& change);

}  // namespace OptimizeModule
