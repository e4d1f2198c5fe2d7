// What the program carries among its resources: its three pictures and
// the script that shows a page in the browser.
#pragma once

#include "platform/images/Picture.h"

#include <string>
#include <vector>

namespace AppResources {

// The resize grip drawn in the corner of the main window and the help
// windows; white is transparent.
const Platform::Picture& resizebox();
// The product's icon, drawn by the About window; white is transparent.
const Platform::Picture& QMicon();
// The banner across the top of the configuration wizard.
const Platform::Picture& OptHeader();

// Opens the URL in `parameters` (its one entry) in the user's browser and
// answers "error" when no URL was given or the browser could not be asked
// to load it; "" otherwise. The URL goes to the desktop as data, never
// through a shell.
std::string ViewURLwithSafari(const std::vector<std::string>& parameters);

}  // namespace AppResources
