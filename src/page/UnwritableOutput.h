// A file whose output could not be saved because its folder takes no file
// at all (read-only, or the disk is full): every later file would fail the
// same way, so the user is told which folder and why, and the run ends
// before the next file as one the program stopped.
#pragma once

#include "page/PageCall.h"

namespace OptimizeModule {

// After a call whose outcome is NotSaved: when the output's folder is
// read-only or its disk full, shows why and sets the main window's
// SaveOptFileError, once per run. Any other failure stays the file's own.
void EndRunIfOutputUnwritable(const PageCall& call);

}  // namespace OptimizeModule
