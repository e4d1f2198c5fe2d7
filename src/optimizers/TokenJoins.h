#pragma once

// Removing white space must never turn two tokens into one that a browser
// or an interpreter reads differently: two words run together become
// another word, "+ +" becomes the increment "++" and "- -" the decrement
// "--". These forms of the squeezers' deletions keep one blank there and
// delete everywhere else exactly what the plain passes delete.

#include <functional>
#include <string>
#include <string_view>

namespace SqueezerPasses {

// True when `left` directly followed by `right` reads as one token where a
// blank between them kept two. A word byte is a letter, a digit, "_", "$",
// "-" (part of a name in a style sheet) or any byte of a UTF-8 sequence.
bool WouldJoin(char left, char right);

// Every TAB deleted; a run of TABs that alone keeps two tokens apart
// becomes one blank.
std::string DeleteTabs(std::string_view text);

// Every TAB deleted; a run of TABs between two bytes for which
// `keepsApart(before, after)` holds becomes one blank.
std::string DeleteTabs(std::string_view text, bool (*keepsApart)(char before, char after));
// The same in the text itself.
void DeleteTabsInPlace(std::string& text, bool (*keepsApart)(char before, char after));

// Whether an occurrence at `hit` of `text` stays, asked in text order;
// text[done, hit) is still as passed, `done` being where the occurrence
// before ended.
using OccurrenceTest = std::function<bool(std::string_view text, std::size_t hit, std::size_t done)>;

// ReplaceAllB, in the text itself, for a `replacement` that drops a blank
// at the start or the end of `find`, except that an occurrence whose
// dropped blank keeps two tokens apart stays as it is, and so does one for
// which `alsoKeeps` holds.
void ReplaceAllKeepingTokensApart(std::string& text, std::string_view find, std::string_view replacement,
                                  const OccurrenceTest& alsoKeeps = {});

}  // namespace SqueezerPasses
