// The last passes over a separated page, while its blocks are still cut
// out: blanks between tags and empty bold pairs. The blocks go back after
// them.
#pragma once

#include "page/PageCall.h"

#include <string>

namespace OptimizeModule {

// With "Remove waste white space and tabs" on. A page without "<csp:"
// keeps one blank of every run and loses the returns between two tags that
// a blank stands beside; a page with "<csp:" loses the blanks between two
// tags only. Both lose the blank between "/div>" and "<div" (or both in
// capitals).
std::string CompactFinalBlanks(std::string text, const PageCall& call);

// With "Remove redundant custom tags" on: "<B></B>" goes, in any letter
// case, except on a page that holds a script, which may fill it in. An
// empty paragraph stays: its margins can show.
std::string RemoveEmptyTagPairs(std::string text);

}  // namespace OptimizeModule
