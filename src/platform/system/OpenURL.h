// Opens a URL in the user's preferred program (browser, mail program).
// The URL is handed to the desktop as data, never to a shell.
#pragma once

#include <string>

namespace Platform {

// False when the URL is not valid or no program could open it.
bool OpenURL(const std::string& url);

}  // namespace Platform
