// The PHP blocks of the idiom generator's PHP pages, as PHP pages write
// them: the page's values in a block at its top, with comments of all
// three kinds ("//", "#", "/* */", one ending at the "?>") and strings that
// hold markup, blanks, TABs, empty lines and "?>"; blocks that echo a
// value into text, a title, an attribute value, a script (its code, a
// string, a comment, a JSON value) or a style sheet, that write an
// attribute among a tag's or a heading's level, or stand in an HTML
// comment; blocks around lines of markup or script, whose line end PHP
// takes; heredocs with an empty line; and a last block without "?>". A
// block uses only the values the top block sets and writes the same at
// every run, so that "php -n" runs each page without a notice. No block
// declares a function, class or constant: the check runs the original and
// the optimized page in one PHP process.
#pragma once

#include "IdiomCode.h"

#include <string>

namespace PageTesting {

// The block that sets the page's values: $title, $n, $x, $c, $colour,
// $word, $items, $gridx and $s.
std::string PhpValues(IdiomContext& idioms);

// A block, or blocks around text, writing into the words of the page.
std::string PhpInText(IdiomContext& idioms);
// A block inside an attribute value quoted with '"'; its code may hold
// '"' of its own.
std::string PhpInAttribute(IdiomContext& idioms);
// A block among a start tag's attributes that writes one of them or
// none, led by a blank.
std::string PhpAmongAttributes(IdiomContext& idioms);
// A script statement that a block writes a value into, or lines that
// blocks stand around; it ends in a complete statement, so that a
// statement may follow on the next line.
std::string PhpInScript(IdiomContext& idioms);
// A declaration whose value a block writes; quoted with "'" only.
std::string PhpInStyle(IdiomContext& idioms);
// A line of shown code (pre, textarea) with a block in it, one now and
// then at its end, where PHP takes the line end behind it.
std::string PhpInShownCode(IdiomContext& idioms);
// A body item: a block of statements with comments and strings, markup
// that blocks stand around, a heading whose level a block writes, or a
// block in an HTML comment.
std::string PhpBodyItem(IdiomContext& idioms);
// The page's last block, left open to the end of the file.
std::string PhpLastBlock(IdiomContext& idioms);

}  // namespace PageTesting
