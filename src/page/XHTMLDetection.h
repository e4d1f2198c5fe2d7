// Whether a page is treated as XHTML: its document type names XHTML near
// its start, it declares an XML name space, the user treats all code as
// XHTML, or its name holds ".xml".
#pragma once

#include <string_view>

namespace OptimizeModule {

bool DetectXHTML(std::string_view text, std::string_view pageName, bool allCodeXHTML);

}  // namespace OptimizeModule
