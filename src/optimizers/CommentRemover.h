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

#include "optimizers/CodeLiterals.h"

namespace OptimizeModule {

// Finds the literals of a kind of code (CodeLiterals.h). Given one, the
// passes leave the inside of every literal alone: a "//" or "#" inside a
// template or a heredoc opens no comment there, and its blank lines are
// its value. The tests of the code's context read it with its literals.
using LiteralScan = SqueezerPasses::LiteralScan;

std::string RemoveScriptComments(std::string code, std::string_view pageName, LiteralScan literals = nullptr);

}  // namespace OptimizeModule
