// Style attribute spacing: in the opening tags of div and span elements
// whose first attribute is a double-quoted style attribute, the blank after
// ":" and after ";" goes from the style value.
#pragma once

#include <string>

namespace OptimizeModule {

std::string CompactStyleAttributes(std::string text);

}  // namespace OptimizeModule
