// The page passes' fixed rounds written the slow, literal way: one
// replace-all of a whole text per round, as many rounds as they count. The
// tests hold the one-scan forms to exactly their results.
#pragma once

#include <string>

namespace LiteralPageRounds {

std::string HalveTabAndReturnRuns(std::string text);
std::string SqueezeBlanksBeforeTags(std::string text);
std::string SqueezeBlankRuns(std::string text);
std::string DeleteBlanksBetweenTags(std::string text);

}  // namespace LiteralPageRounds
