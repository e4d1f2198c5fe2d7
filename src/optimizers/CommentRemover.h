#pragma once

// The comment remover: takes a piece of script, style-sheet or server code
// (a block store of a page, or a whole code file) and the current file's
// name, and returns the code without the comments the settings ask to
// remove: "//" comments, apostrophe comments of ASP pages, "#" comments of
// PHP code and "/* */" comments, then a compaction of empty lines.
//
// The check boxes RemoveCommentsJS, RemoveBlockCommentsJS and
// RemoveCSScomments of the Preferences window are read at the moment each
// step needs them; a missing window throws Platform::NilObjectException.

#include <string>
#include <string_view>

#include "optimizers/CodeReading.h"

namespace OptimizeModule {

// Reads a kind of code as its language does (CodeReading.h). Given one,
// only the marks that open a comment there are looked at: one inside a
// literal or inside another comment, or of a form the language does not
// have, opens nothing, and the passes of forms the code does not have do
// not run. The tests of the code's context read it with its literals.
using CodeReader = SqueezerPasses::CodeReader;

std::string RemoveScriptComments(std::string code, std::string_view pageName, CodeReader read = nullptr);

}  // namespace OptimizeModule
