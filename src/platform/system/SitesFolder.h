// The user's web sharing folder, asked for by the domain codes of the
// platform the program was first written for.
#pragma once

#include "platform/files/FolderItem.h"

namespace Platform {

// The domain of the user's own folders.
inline constexpr int kUserDomain = -32763;

// The user's Sites folder (SpecialFolder::Sites) when the domain is the
// user's and the folder exists (a link to a folder counts); null
// otherwise, so that callers fall back on another folder: a web folder
// dialog should not start in a folder that is not there. Linux has no
// shared sites folder of the other domains.
FolderItemPtr InternetSitesFolderMBS(int domain);

}  // namespace Platform
