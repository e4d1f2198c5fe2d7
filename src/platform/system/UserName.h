// The name of the user running the program, from the password database.
#pragma once

#include <string>

namespace Platform {

// The login name; empty when the system knows none.
std::string UserShortName();
// The full name; empty when the system knows none.
std::string UserFullName();

// The full name within a password entry's comment field, which holds it
// followed by optional comma-separated details (room, telephone numbers).
std::string FullNameFromGecos(const std::string& gecos);

}  // namespace Platform
