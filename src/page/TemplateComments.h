// Template comment removal for ".tpl" pages: "{*" ... "*}" comments go and
// doubled line ends merge (both only while single-line script comments are
// removed), and one blank goes after every "{" and before every "}".
#pragma once

#include <string>

namespace OptimizeModule {

std::string RemoveTemplateComments(std::string text, bool removeComments);

}  // namespace OptimizeModule
