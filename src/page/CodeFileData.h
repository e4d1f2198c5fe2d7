// A script, style sheet or PHP file that was not cut into blocks goes
// through the page passes whole, and those passes know only markup. What
// its code says as data must come out as it went in: the inside of every
// string, template and regular-expression literal of a script (also of a
// JSON file), of every string of a style sheet, every PHP block of a
// PHP file (from "<?" to "?>", or to the end of the file when it has no
// "?>") and every string of an ASP or JSP page's blocks
// (ServerPageStrings.h) wait behind stand-ins (CodeLiterals.h) while they
// run.
#pragma once

#include "optimizers/CommentRemover.h"

#include <functional>
#include <string>

namespace OptimizeModule {

// The literals of the current file's code, chosen by its name as below
// (for a PHP file, the strings of its blocks); none for other names.
SqueezerPasses::LiteralScan CodeFileLiteralScan();
// How the comment remover reads a code file of the current name; null
// where no reading of the name's language is known.
SqueezerPasses::CodeReader CodeFileReader();

// `change` applied to the text of the current file with its code's data
// hidden, chosen by the file's name: ".php" first, then ".css", then ".js"
// and ".vbs"; the strings of an ASP or JSP page's blocks as well (its name
// holding ".asp" or ".jsp"), and the PHP blocks of any other page; any
// other text is changed as it stands.
std::string ChangeOutsideCodeData(const std::string& text, const std::function<std::string(std::string)>& change);

// `change` applied to a page's text with the strings of the server code it
// holds hidden (ServerPageStrings.h): on a separated page, the code that
// is not cut out, as ColdFusion's tags and expressions.
std::string ChangeOutsideServerPageStrings(std::string text, const std::function<std::string(std::string)>& change);

}  // namespace OptimizeModule
