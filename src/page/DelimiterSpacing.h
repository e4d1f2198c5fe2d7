// The first text pass over every page and code file: the white space right
// after server-code delimiters and comment markers settled, script tags
// moved to the start of a line (block separation finds them there). The
// control characters 11 and 12 stay: they are the text's own (white space
// to scripts, a form feed in a string), and no later pass marks with them.
#pragma once

#include "optimizers/CodeLiterals.h"

#include <string>
#include <string_view>

namespace OptimizeModule {

// What the pass must not change waits behind stand-ins while its rows run:
// the literals and comments of a file named as a script, a style sheet or
// JSON, which is code whatever it holds; else, a PHP file's markup
// included, the literals of the scripts and the text of the data scripts
// of a page, the strings of its style elements, the strings and comments
// of its PHP code, which is cut out after its scripts, the strings of its
// ASP, JSP or ColdFusion code (ServerPageStrings.h), and the quoted
// attribute values of its tags that hold a row's text or a script tag,
// and the script tags that its comments hold, where a browser reads no
// tag.
SqueezerPasses::ProtectedCode HideCodeData(std::string_view text, std::string_view name);

// `name` is the file's name; a name holding ".js" keeps the blank before a
// script tag and gets "var" + TAB turned into "var ".
std::string PrepareCodeDelimiters(std::string text, std::string_view name);

}  // namespace OptimizeModule
