#pragma once

// VBScript's strings and comments. A string is quoted with double quotes,
// a doubled quote standing for one, and ends with its line; a comment runs
// from an apostrophe outside a string to the line end.

#include <string_view>
#include <vector>

#include "optimizers/CodeLiterals.h"

namespace SqueezerPasses {

// A string left open at its line end is taken to that line end.
std::vector<LiteralDelimiters> FindVBScriptStrings(std::string_view code, std::vector<CommentSpan>* comments);

}  // namespace SqueezerPasses
