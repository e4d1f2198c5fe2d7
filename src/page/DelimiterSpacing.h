// The first text pass over every page and code file: the white space right
// after server-code delimiters and comment markers settled, script tags
// moved to the start of a line (block separation finds them there). The
// control characters 11 and 12 stay: they are the text's own (white space
// to scripts, a form feed in a string), and no later pass marks with them.
#pragma once

#include <string>
#include <string_view>

namespace OptimizeModule {

// `name` is the file's name; a name holding ".js" keeps the blank before a
// script tag and gets "var" + TAB turned into "var ".
std::string PrepareCodeDelimiters(std::string text, std::string_view name);

}  // namespace OptimizeModule
