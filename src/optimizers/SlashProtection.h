#pragma once

// While the script squeezer runs, "://" (in URLs), "// " and "//-->" must
// neither count as the "//" that switches its line joins off nor be matched
// by any pass. They wait behind stand-ins made of an escape byte and a
// digit, which no pass matches, in code whose own escape bytes are already
// escaped (CodeLiterals.h).

#include <string>
#include <string_view>

namespace SqueezerPasses {

// In the code itself.
void ProtectSlashes(std::string& code);
// The slashes behind the stand-in with this digit, or nothing: what
// RestoreLiterals puts back for them.
std::string_view SlashesBehind(char digit);

// Two slashes in a row open a comment, with or without a blank after
// them, and so may any protected slashes.
bool HoldsSlashes(std::string_view line);
// Server code also has "#" comments, and its slashes are not protected.
bool HoldsSlashesOrHash(std::string_view line);

// ReplaceAllB, in the code itself, for a `find` that ends a line (it holds a CR) and a
// replacement that joins that line to the next, except on lines that hold
// two slashes in a row, plain or protected: the join would pull the next
// line into a comment.
void JoinLinesOutsideComments(std::string& code, std::string_view find, std::string_view replacement);
// The same for server code, whose slashes are not protected and whose "#"
// opens a comment too.
void JoinLinesOutsidePlainComments(std::string& code, std::string_view find, std::string_view replacement);

}  // namespace SqueezerPasses
