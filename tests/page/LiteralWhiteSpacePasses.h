// The removal of empty elements' end tags and return removal written as
// they read: one replace-all of the whole text at a time, in order, and for
// "All returns" the kept returns and the guarded tags marked
// (LiteralVisibleBlanks.h). They keep "</BR>", as the pass does. The tests hold the grouped scans to
// them.
#pragma once

#include <string>

namespace LiteralWhiteSpacePasses {

std::string StripEmptyElementEndTags(std::string text);
std::string StripReturns(std::string text, bool allReturns, bool templatePage, bool removeSpace);

}  // namespace LiteralWhiteSpacePasses
