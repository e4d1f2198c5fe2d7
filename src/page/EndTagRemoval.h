// End-tag removal on pages that are not XHTML: the end tags of empty
// elements, which browsers ignore, and optionally the end tags of
// definition terms and descriptions, table sections and column groups
// where a browser ends the element at the same place without them.
// "</BR>" stays: browsers read it as a line break.
#pragma once

#include "page/PageCall.h"

#include <string>
#include <string_view>

namespace OptimizeModule {

// Every end tag of the lists written exactly so, letter case apart, goes;
// an optional one only where a tag that ends its element follows.
std::string StripEndTags(std::string_view text, bool removeOptional);

// The pipeline's step, after tag spacing, on a page cut into blocks that is
// not XHTML: the optional end tags go while "Remove optional end tags" is
// on.
std::string RunEndTagRemoval(std::string text, const PageCall& call);

}  // namespace OptimizeModule
