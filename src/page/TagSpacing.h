// Tag spacing: inside tags, outside their quoted values, the blank before
// a tag's closing ">" goes, and so do the blanks on either side of the "="
// of href, src and data attributes written all in capitals or all in lower
// case. Text outside tags, and every quoted value, is shown or read by the
// browser as written and stays as it is: "a < b" and "5 > 3" keep their
// blanks.
#pragma once

#include <string>
#include <string_view>

namespace OptimizeModule {

std::string TightenTagSpacing(std::string_view text);

// The pipeline's step: on a page cut into blocks, whatever the settings.
std::string RunTagSpacing(std::string text);

}  // namespace OptimizeModule
