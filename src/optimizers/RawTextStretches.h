#pragma once

// Where a browser's tokenizer reads a page's text as no markup at all: the
// inside of an HTML comment and of a script element. A tag written there,
// a text area's in a script's string say, is the comment's or the script's
// text and opens nothing. What a text area holds is its text as well, so a
// comment or a script tag inside one opens nothing either. Block
// protection cuts text areas by this reading, and the page passes' element
// walks (ElementStretches.h) find them by it. The elements shown as
// written are found by the fuller reading (ShownAsWrittenText.h).

#include <cstddef>
#include <string_view>
#include <vector>

#include "optimizers/BlockCut.h"

namespace PrepareHandling {

// The bytes [begin, end) of the page.
struct TextStretch {
  std::size_t begin, end;
};

// Each comment from its "<!--" to just behind its end, each script element
// from its "<script" to the "<" of its end tag, in page order; one that is
// never closed runs to the end of the page. A script reads as a browser
// reads it: a "<!--" in it hides a "<script" ... "</script>" pair (the
// markup a document.write puts in), up to its "-->". One scan, linear in
// the page.
std::vector<TextStretch> CommentsAndScripts(std::string_view page);

// The same with each style element as well, from its "<style" to the "<"
// of its end tag, and the text of a title or an xmp, like a text area's,
// read as no tag or comment. Also one scan.
std::vector<TextStretch> RawTextStretches(std::string_view page);

// Where each "<script" tag stands that opens nothing since it is the text
// of an HTML comment which ends before the next "</script" tag
// ("<!-- <script> -->"): an element read from it would run out of the
// comment, over the markup and into a later script. A comment that holds a
// whole script ("<!-- <script>...</script> -->", an old browser's
// conditional comment) keeps its reading. In page order; a page whose
// script tags all stand outside comments, as most do, is read once.
std::vector<std::size_t> ScriptTagsInComments(std::string_view page);

// Whether the "<script" tag at `tag` may be one of those: a "<!--" stands
// before it with no "-->" between. Most tags have none, which a look back
// to the last "!" tells without reading the page.
bool MayStandInComment(std::string_view page, std::size_t tag);

// Drops the openings and closings that begin inside one of `stretches`,
// which are in page order and apart.
void DropMarksInside(BlockMarks& marks, const std::vector<TextStretch>& stretches);

// Drops the openings whose tag, `leadLength` bytes behind the opening's
// start, stands at one of `tags`, in page order.
void DropOpeningsOfTags(BlockMarks& marks, const std::vector<std::size_t>& tags, std::size_t leadLength);

}  // namespace PrepareHandling
