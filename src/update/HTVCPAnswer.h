// Reading the version server's answer, as functions of its bytes: whether
// the answer is complete, its body, the version record chosen from the body
// and the text a check reports. Nothing here decodes the bytes as text, and
// each function reads its input once from left to right.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace HTVCPAnswer {

// The most bytes an answer may bring or announce; a larger one is refused
// unread, so a broken or hostile server cannot fill the memory.
inline constexpr std::size_t kMaximumAnswer = 1024 * 1024;

enum class Completion { Waiting, Complete, TooLarge };

// Complete once the bytes after the first empty line (CR LF CR LF) number
// at least the header's "Content-Length: " value (0 when the header block
// names none or its value does not begin with a number).
Completion Check(std::string_view answer);

// The text after the first empty line and before the second one, or up to
// the end when there is no second one.
std::string_view Body(std::string_view answer);

enum class Outcome {
  Unbalanced,  // the body holds a different number of "<" than of ">"
  NoneFound,   // no record of the product and maker, or the last one has no version
  Found,
};

struct Choice {
  Outcome outcome = Outcome::NoneFound;
  std::string found{};  // the chosen record's version, CR, link, CR, changes
};

// The records are the body's tags, one per ">"; of those whose object and
// author equal the given ones (letter case ignored) the last one wins.
Choice ChooseRecord(std::string_view body, std::string_view object, std::string_view author);

// "0" when the found version is not newer than the running one, else "1",
// CR and the version's display form, then the link and the changes, each
// after a CR when there is one (an empty link keeps its line before changes).
std::string CheckResult(std::string_view currentVersion, std::string_view found);

}  // namespace HTVCPAnswer
