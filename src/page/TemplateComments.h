// Template comment removal for ".tpl" pages: "{*" ... "*}" comments go and
// doubled line ends merge, while single-line script comments are removed.
#pragma once

#include "page/PageCall.h"

#include <string>

namespace OptimizeModule {

std::string RemoveTemplateComments(std::string text);

// The comments alone. The page road takes them out before any other pass,
// which would read a string or a tag into one (TemplateTags.h); the
// template pass then finds none left.
std::string StripTemplateComments(std::string text);

// The pipeline's step: on a page whose name holds ".tpl"; comments go while
// "Remove single-line script comments" is on.
std::string RunTemplateCommentRemoval(std::string text, const PageCall& call);

}  // namespace OptimizeModule
