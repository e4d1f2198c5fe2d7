// The page passes' fixed rounds written the slow, literal way: one
// replace-all of a whole text per round, as many rounds as they count. The
// tests hold the one-scan forms to exactly their results.
#pragma once

#include <string>

namespace LiteralPageRounds {

std::string HalveTabAndReturnRuns(std::string text);
std::string HalveRuns(std::string text, char byte, int rounds);
std::string SqueezeBlanksBeforeTags(std::string text);
std::string SqueezeBlankRuns(std::string text, int longestRound = 24);
std::string DeleteBlanksBetweenTags(std::string text);

}  // namespace LiteralPageRounds
