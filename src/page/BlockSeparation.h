// Whether a text file is an HTML-like page whose delicate blocks are cut
// out before the page passes run, the cutting itself, and what a page
// that cannot be cut safely still gets: white-space compaction of the text
// as read, which is what will be written for it.
#pragma once

#include "page/PageCall.h"

#include <string>
#include <string_view>

namespace OptimizeModule {

// True while the current file is a page that went through block
// separation; the passes for separated pages run only then.
extern bool isSeparated;

// A name holding none of ".js", ".vbs", ".css", ".php", ".asp", ".las"
// is a page; so is a PHP file (a name holding ".php" that does not end in
// ".js", ".vbs" or ".css"), whose markup is read apart from its blocks; any
// other name that does not end in ".js", ".vbs" or ".css" is one when its
// text has "<HTML" in its first
// 3000 bytes, or "</TABLE>", "</DIV>" or "</SPAN>" right before a CR. Names
// and markers are compared ignoring case.
bool IsSeparablePage(std::string_view name, std::string_view text);

// Cuts the blocks of a page into block protection's stores and returns
// the page with their placeholders; other texts come back unchanged. Sets
// isSeparated. When block protection finds the page damaged, the call's
// damagedPageText is CompactDamagedPage of its text as read.
std::string SeparatePage(std::string text, PageCall& call);

// With "Remove waste white space and tabs" on: runs of TABs and of CRs
// squeezed (ten halving rounds), a TAB before a CR dropped, and runs of
// blanks before a tag squeezed. The elements shown as written
// (ShownAsWrittenText.h), the comments of a ColdFusion page's own and the
// blocks of a PHP file stay as written.
// The text is read where it lies: it is the text as read, which the call
// keeps beside the page.
std::string CompactDamagedPage(std::string_view text, const PageCall& call);

// The blanks around "=" in the object store: "= " and then " =" become "=".
void SqueezeObjectStore();

}  // namespace OptimizeModule
