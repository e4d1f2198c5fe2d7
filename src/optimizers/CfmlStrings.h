#pragma once

// Where the strings of a ColdFusion page's code lie. A CFML string is
// quoted with double quotes or apostrophes, a doubled quote standing for
// one, and may run across lines; in it "##" stands for "#", and a single
// "#" opens an expression up to the next "#", which may hold strings of
// its own ("#DateFormat(now(), "dd mm")#"). Code is what a cfscript
// element holds, what a ColdFusion tag ("<cfset ...>", "<cfif ...>") holds
// between its name and its ">", and each "#...#" expression in the text
// of a cfoutput element. A ColdFusion comment ("<!--- --->", nesting)
// holds no code.

#include <string_view>
#include <vector>

#include "optimizers/CodeLiterals.h"

namespace SqueezerPasses {

// The strings of cfscript code; comments ("//", "/* */") hold none, and
// are listed in `comments` when it is given.
std::vector<LiteralDelimiters> FindCfscriptStrings(std::string_view code);
std::vector<LiteralDelimiters> FindCfscriptStrings(std::string_view code, std::vector<CommentSpan>* comments);

// The strings of the code a ColdFusion page holds, and each "#...#"
// expression of its cfoutput text whole, delimited by its two "#".
std::vector<LiteralDelimiters> FindCfmlPageStrings(std::string_view text);

}  // namespace SqueezerPasses
