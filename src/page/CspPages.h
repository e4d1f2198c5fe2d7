#pragma once

#include <string_view>

namespace OptimizeModule {

// Whether a page holds a "<csp:" tag, in any letter case: the white-space
// passes leave the blanks of such a page to rules of their own.
bool HoldsCspTag(std::string_view page);

}  // namespace OptimizeModule
