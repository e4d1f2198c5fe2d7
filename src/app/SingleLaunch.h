// One program per preferences file: a launch while the program already
// runs on the same preferences hands its documents to it and ends, so the
// desktop's "open with" reaches the running program, and launching it
// again brings back a main window the user closed.
#pragma once

#include <optional>
#include <string>
#include <vector>

class App;

namespace SingleLaunch {

// Before start-up, before the preferences are read: hands `documents` and
// an activation to the program already running and answers the exit code
// this launch ends with (0 once they were taken; 1, after saying so, when
// the running program did not answer). Nothing when this launch is the
// program.
std::optional<int> HandOverToRunningProgram(const std::vector<std::string>& documents);

// From now on, later launches reach `app`'s OpenDocument and Activate.
void ListenForLaterLaunches(App& app);

}  // namespace SingleLaunch
