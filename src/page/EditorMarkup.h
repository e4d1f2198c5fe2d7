// The page as editor tag removal reads it (MarkupReading.h): the attributes
// that page editors wrote into start tags for their own use (grid
// positions and grid switches, NOSAVE, the X-CLARIS image size pair,
// "cool" of a table, "cntrlrow") taken out of the tags, and what no editor
// wrote as markup set apart, so that the removal of editor elements finds
// its words in tags and in the editor's own comments only.
#pragma once

#include "optimizers/CodeLiterals.h"

#include <string>
#include <string_view>
#include <vector>

namespace OptimizeModule {

// Whether `text` holds a word that every editor leftover holds, letter case
// ignored: a text without any holds no leftover.
bool HoldsEditorTraces(std::string_view text);

// Whether an element whose lines are its text or code (a script, a style
// sheet, a text area, a preformatted text) opens in `text`: a page cut
// into blocks holds none.
bool HoldsLinesOfElements(std::string_view text);

struct EditorMarkup {
  // The text without the leftover attributes.
  std::string text;
  // In `text`, the stretches (between these delimiters) that are no
  // editor's markup and hold an editor's trace: attribute values, comments
  // but the editor's "<!-- Instance" comments, server code blocks and the
  // text of elements that show or run it as written; and the values and
  // element texts that hold an empty line.
  std::vector<SqueezerPasses::LiteralDelimiters> otherText;
};

// Leftover attributes go from start tags, not from the tags of server
// code (a ColdFusion tag, a tag with a prefix such as "asp:"), and never
// with a value that holds server code, a cut-out block or a stand-in.
EditorMarkup ReadEditorMarkup(std::string_view text);

}  // namespace OptimizeModule
