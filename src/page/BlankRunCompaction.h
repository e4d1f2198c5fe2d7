// Blank run compaction: on a page cut into blocks every run of blanks
// becomes one blank, and on ColdFusion pages the blanks around an "=" that
// a double-quoted value follows go inside the server's own tags.
#pragma once

#include "page/PageCall.h"

#include <string>
#include <string_view>

namespace OptimizeModule {

// Forty-eight rounds, for n from 49 down to 2, of n blanks to one; then,
// when `coldFusionPage`, " = \"" and after it "= \"" become "=\"" in each
// start tag whose name begins with "cf" (TagReading.h), outside its values
// that hold an "=".
std::string CompactBlankRuns(std::string_view text, bool coldFusionPage);

// The pipeline's step: on a page cut into blocks, with "Remove waste white
// space and tabs" on, unless the page holds "<csp:" in any letter case.
std::string RunBlankRunCompaction(std::string text, const PageCall& call);

}  // namespace OptimizeModule
