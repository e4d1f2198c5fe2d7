// A script or style sheet that was not cut into blocks goes through the
// page passes whole, and those passes know only markup. What its code says
// as data must come out as it went in: the inside of every string,
// template and regular-expression literal of a script (also of a JSON
// file), of every string of a style sheet and every string of an ASP, JSP
// or Lasso page's code (ServerPageStrings.h) wait behind stand-ins
// (CodeLiterals.h) while they run. A PHP file's blocks wait behind stand-ins
// of their own from the first pass on (PhpFileBlocks.h).
#pragma once

#include "optimizers/CommentRemover.h"

#include <functional>
#include <string>

namespace OptimizeModule {

// How the comment remover reads a code file of the current name; null
// where no reading of the name's language is known.
SqueezerPasses::CodeReader CodeFileReader();

// `change` applied to the text of the current file with its code's data
// hidden, chosen by the file's name: none for a PHP file (its blocks are
// hidden already), else ".css", then ".js" and ".vbs"; the strings of an
// ASP, JSP or Lasso page's code as well (its name holding ".asp", ".jsp" or
// ".las"), and
// the PHP blocks of any other page; any other text is changed as it stands.
std::string ChangeOutsideCodeData(const std::string& text, const std::function<std::string(std::string)>& change);

// `change` applied to a page's text with the strings of the server code it
// holds hidden (ServerPageStrings.h): on a separated page, the code that
// is not cut out, as ColdFusion's tags and expressions.
std::string ChangeOutsideServerPageStrings(std::string text, const std::function<std::string(std::string)>& change);

}  // namespace OptimizeModule
