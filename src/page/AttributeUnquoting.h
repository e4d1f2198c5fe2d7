// Attribute unquoting: the double quotes go around the value of a link that
// opens with "<a href=", and around the source and the size and spacing
// values of an image that opens with "<img src=", where the value can stand
// without them and a browser reads it the same.
#pragma once

#include "page/PageCall.h"

#include <string>

namespace OptimizeModule {

std::string RemoveUnneededQuotes(std::string text);

// The pipeline's step: on a page cut into blocks that is no XHTML, with
// "Remove unneeded quotation marks" on.
std::string RunAttributeUnquoting(std::string text, const PageCall& call);

}  // namespace OptimizeModule
