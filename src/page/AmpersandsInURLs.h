// Ampersands in URLs: "&amp;" becomes "&" inside the value that follows a
// "://" up to its closing quote, four bytes saved for each. It runs before
// block separation, on the attribute values of a page's tags.
#pragma once

#include <string>

namespace OptimizeModule {

// For each "://" in text order, the value up to the first double quote is
// tried, then the value up to the first single quote: the first that is at
// most 149 bytes long (from the ":" on) and holds no CR, LF, ">" or
// "google" is cleaned. A "://" that no quote of a kind follows has no value
// of that kind. "&amp;" goes only before a query's "name=", where a browser
// cannot read the "&" as the start of another character reference
// ("&amp;copy;" would show as "©").
std::string ReplaceAmpInURLs(std::string text);

// The pipeline's step: with "Replace &amp; in URLs with &" on, on each
// quoted attribute value of a page's tags outside scripts, style sheets,
// pre, and the elements whose text a browser reads without tags (text
// areas, titles, raw text such as xmp), up to the value's closing quote;
// text, code files and code stay as written. It shows no status text.
std::string RunAmpersandReplacement(std::string text);

}  // namespace OptimizeModule
