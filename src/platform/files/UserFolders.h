// The user's base folders, from the environment as the XDG base directory
// standard reads it, falling back on the password database.
#pragma once

#include <string>

namespace Platform {

// $HOME, else the home folder of the user's account; empty when neither.
std::string HomeFolderPath();

// The value of an environment variable when it holds an absolute path,
// else home + fallback ("/.config"); empty without a home.
std::string XdgFolderPath(const char* variable, const char* fallbackBelowHome);

}  // namespace Platform
