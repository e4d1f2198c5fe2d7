// Ampersands in URLs: "&amp;" becomes "&" inside the value that follows a
// "://" up to its closing quote, four bytes saved for each. It runs over
// the whole text before block separation, scripts and style sheets
// included.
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

// The pipeline's step: with "Replace &amp; in URLs with &" on. It shows no
// status text.
std::string RunAmpersandReplacement(std::string text);

}  // namespace OptimizeModule
