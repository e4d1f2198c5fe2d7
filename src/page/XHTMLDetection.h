// Whether a page is treated as XHTML: its document type names XHTML near
// its start, it declares an XML name space, the user treats all code as
// XHTML, or its name holds ".xml".
#pragma once

#include "page/PageCall.h"

#include <string_view>

namespace OptimizeModule {

bool DetectXHTML(std::string_view text, std::string_view pageName, bool allCodeXHTML);

// The pipeline's step: sets the call's isXHTML for a page cut into blocks;
// any other text is no XHTML, whatever the settings say.
void RunXHTMLDetection(std::string_view text, PageCall& call);

}  // namespace OptimizeModule
