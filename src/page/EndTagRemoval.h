// End-tag removal on pages that are not XHTML: the end tags of empty
// elements, which browsers ignore, and optionally the end tags of
// definition terms and descriptions, table sections and column groups.
// "</BR>" stays: browsers read it as a line break.
#pragma once

#include "page/PageCall.h"

#include <string>
#include <string_view>

namespace OptimizeModule {

// Every end tag of the list written exactly so, letter case apart, goes.
std::string StripEndTags(std::string_view text, bool removeOptional);

// The pipeline's step, after tag spacing, on a page cut into blocks that is
// not XHTML: the optional end tags go while "Remove optional end tags" is
// on.
std::string RunEndTagRemoval(std::string text, const PageCall& call);

}  // namespace OptimizeModule
