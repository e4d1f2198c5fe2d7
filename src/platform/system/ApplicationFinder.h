// Finding an installed application by the creator code and application
// file name it had on the platform the program was first written for.
// Linux has neither, so each application the program asks for is mapped
// to the Linux applications that do its job (a browser for a browser, an
// HTML editor for an HTML editor); those with no Linux counterpart are
// never found.
#pragma once

#include <string>

#include "platform/files/FolderItem.h"

namespace Platform {

// The desktop entry or program (see InstalledApplications.h) of an
// installed application that stands for the one with this creator code
// (four characters, matched byte for byte) and application file name
// ("Firefox.app", matched ignoring case); an empty code or name matches
// any. Null when none is installed, when both are empty, or when a bundle
// identifier is given: no application here is known by one. Looks only,
// never runs anything.
FolderItemPtr LaunchServicesFindApplicationForInfoMBS(const std::string& creator, const std::string& bundleID,
                                                      const std::string& name);

}  // namespace Platform
