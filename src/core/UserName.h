// The user's name as the program shows and sends it (the support mail's
// subject, GlobalThings::theUserName): never empty.
#pragma once

#include <string>

namespace AppUserName {

// The login name (shortName true) or the full name, from the system, made
// presentable by FromSystem.
std::string GetUserName(bool shortName);

// Blanks trimmed; "unknown" when nothing is left; a name of one character
// gets a "." after it, as an initial would.
std::string FromSystem(const std::string& systemName);

}  // namespace AppUserName
