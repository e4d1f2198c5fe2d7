// Words and marks that the page passes once searched the whole text for,
// as pages hold them where a browser or a server reads them as data: the
// attributes old page editors wrote ("gridx=0", "naturalsizeflag=3",
// " NOSAVE", "X-CLARIS-USEIMAGEWIDTH" ...) and their elements' names
// ("<table cool", "<NOOP>", "cntrlrow>"), "8?php" and "TT<?list", the dash
// entity names no browser knows ("&endash;", "&emdash;"), and "<script>"
// written inside a value. Each place takes only the marks that stay what
// they are there: text shows no "<", a browser decodes entities in text,
// attribute values, titles and text areas, and PHP opens a block at "<?"
// anywhere in a PHP page's markup.
#pragma once

#include "IdiomCode.h"

#include <string>

namespace PageTesting {

enum class MarkPlace {
  Shown,         // text and pre
  Decoded,       // attribute values, a title, a text area
  Raw,           // script and style strings, xmp, comments
  ServerString,  // the strings of PHP, ASP and JSP code
};

std::string StrayMark(IdiomContext& idioms, MarkPlace place);

}  // namespace PageTesting
