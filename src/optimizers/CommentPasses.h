#pragma once

// The passes of the comment remover, each a function from code to code, in
// the order the remover runs them. Lines end in CR.
//
// Every pass finds its comments by the characters next to their opening
// mark, as the remover always has, with one guard: a comment opening that
// stands inside a quoted text begun on its own line is left alone, so
// that removing it cannot take a closing quote with it. Nothing is written
// into the code to mark an opening that stays, so no text of the code's
// own can be mistaken for a mark.

#include <string>
#include <string_view>

namespace OptimizeModule::CommentPasses {

// "//" after a blank, TAB or CR, not before "-" and not inside a quoted
// text begun on its line gets a blank after it.
void NormaliseSlashes(std::string& code);
// Removes "// " comments, then shortens every run of four or more slashes.
// A comment ends at its line end or at a "</script" before it, as one of
// a page's script element does.
void RemoveSlashComments(std::string& code);
// Removes "'" comments that open their line, at once or after TABs.
void RemoveApostropheComments(std::string& code);
// Shortens runs of "#", removes "# " comments and separator lines of "#".
void RemoveHashComments(std::string& code);
// Removes "/* */" comments.
void RemoveBlockComments(std::string& code);
// Folds runs of line ends and drops two leading ones.
void CompactLineEnds(std::string& code);

}  // namespace OptimizeModule::CommentPasses
