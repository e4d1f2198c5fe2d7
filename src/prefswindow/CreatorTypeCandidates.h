// The applications whose creator code optimized pages can be given: the
// browsers and editors the creator-type popup offers, in its order. Only
// those installed on the computer become rows.
#pragma once

#include <string>
#include <vector>

namespace CreatorTypeCandidates {

// The row texts of the installed candidates: the four-character creator
// code, blanks, and the application's name in parentheses. Looks only;
// nothing is run.
std::vector<std::string> InstalledRows();

}  // namespace CreatorTypeCandidates
