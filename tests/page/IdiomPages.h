// Pages, scripts and style sheets built at random from the idioms real web
// sites use around code: scripts hidden in HTML comments or CDATA
// sections, comments that run into the end tag, document.write of markup,
// every script type with bodies of its kind, style sheets with calc(),
// conditional comments, pre and textarea holding code, control
// characters in them and in strings, a text area's tags in a script's
// string or comment, script tags in a script file's comments, text whose
// blanks show, ColdFusion pages that switch stretches off with nested
// comments of the server's own and hold server code, queries, mails and
// text areas (ColdFusionIdioms.h), and PHP pages with blocks in their text,
// attribute values, scripts and style sheets (PhpIdioms.h); in all of
// them, the words and marks of MarkIdioms.h where they are data, titles
// holding markup, and xmp and listing elements; when asked for, Smarty
// templates (SmartyIdioms.h) and comments inside start tags in every kind
// of page (TagCommentIdioms.h). A file depends on the seed, its index and
// that choice alone, so a file that fails is made again from them; without
// the template idioms, a seed makes the files it made before they came.
#pragma once

#include <cstdint>
#include <string>

namespace PageTesting {

struct IdiomFile {
  std::string name;  // "idiom-<index>" and ".html", ".php", ".cfm", ".js", ".css", ".tpl", ".js.tpl" or ".css.tpl"
  std::string text;
};

// Of every eight indexes, four are HTML pages, one a PHP page, one a
// ColdFusion page, one a script, one a style sheet; with `templateIdioms`,
// the first of the HTML pages is a template instead, and start tags hold
// comments now and then.
IdiomFile MakeIdiomFile(std::uint32_t seed, std::uint32_t index, bool templateIdioms);

}  // namespace PageTesting
