// The texts of a version record and of a version code.
#pragma once

#include <string>
#include <string_view>

namespace HTVCPText {

// Every "+" becomes a blank and double quotes are dropped; with `full`,
// each "&name;" is then replaced once, left to right, by its character
// (gt, lt, br as CR, amp, semi, plus, quot, and "#" with 1 to 127 written in
// decimal digits alone), any other name by "?". A replacement is never read
// again, and a stray "&" takes everything up to the next ";" as its name.
std::string decodeString(std::string_view text, bool full);

// The display form of a version code "MMMmm.bbSnnn": major, minor and
// bug-fix level without leading zeros, then the stage letter (d, a, b; none
// for a release) and the build's last two digits; without a stage letter a
// bug-fix level of 0 is left out. A short or odd code reads its missing
// parts as 0.
std::string convertVersion(std::string_view code);

// The running version's code from a version text of the form "10.8" or
// "10.8.1" (two digits, ".", one digit, optionally "." and one digit): a
// release, build 0. The characters are taken by position, so another form
// gives a code that does not read as that version.
std::string VersionCode(std::string_view versionNumber);

}  // namespace HTVCPText
