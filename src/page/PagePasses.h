// The page passes: everything the page optimizer does to the text of a
// page between the exclusion test and the choice of the text to write
// (steps 8 to 31 of the pipeline). They see CR line ends only.
#pragma once

#include "page/PageCall.h"

#include <string>

namespace OptimizeModule {

// Runs the passes over `text` for the call and returns the worked text;
// empty for a page the cut found damaged, whose compacted copy (the call's
// damagedPageText) is what is written.
std::string RunPagePasses(std::string text, PageCall& call);

// The same passes over a text of CR lines for a file of that name, as a
// run would apply them under the current settings, for checks and
// benchmarks over whole sites: the text that would be written (the text as
// read, white space compacted, for a page that cannot be cut safely). Sets
// GlobalThings::PageName, isCorrupt and noHandling as a call does; block
// protection needs the main window.
std::string OptimizePageText(const std::string& text, const std::string& name);

}  // namespace OptimizeModule
