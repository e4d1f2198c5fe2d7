// Style attribute spacing: in the opening tags of div and span elements
// whose first attribute is a double-quoted style attribute, the blank after
// ":" and after ";" goes from the style value.
#pragma once

#include "page/PageCall.h"

#include <string>

namespace OptimizeModule {

std::string CompactStyleAttributes(std::string text);

// The pipeline's step: on a page cut into blocks, with "Remove waste white
// space and tabs" on.
std::string RunStyleAttributeSpacing(std::string text, const PageCall& call);

}  // namespace OptimizeModule
