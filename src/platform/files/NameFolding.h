// Names compared as the original file system compared them: ignoring
// letter case, keeping it. The folding covers ASCII and the Latin letters
// of Unicode's Latin-1 Supplement and Latin Extended-A blocks in UTF-8;
// every other byte, including bytes that are not valid UTF-8, stands for
// itself. Names are not normalised (a decomposed "é" differs from a
// precomposed one), as Linux file systems keep names byte for byte.
#pragma once

#include <string>
#include <string_view>

namespace Platform {

// The name with every foldable letter in lower case. Two names match
// ignoring case exactly when their folded forms are equal, and folded
// forms compare in the order of their code points.
std::string FoldedName(std::string_view name);

bool NamesMatchIgnoringCase(std::string_view a, std::string_view b);

}  // namespace Platform
