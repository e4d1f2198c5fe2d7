// Starting an operation on the duplicate web folder from below the
// synchroniser: the main window and the windows beside it lie below the
// synchroniser's thread class, so the program installs its start function
// here at start-up, and the starters call it after setting the main
// window's request flags (or none, for the duplicate check).
#pragma once

#include <functional>

namespace DupWebFolderStart {

// The function makes the operation's thread and starts it through the main
// window's one-worker guard; it answers false when no thread can be made.
void Install(std::function<bool()> start);

// Whether a start function is installed: a build of the windows without
// the synchroniser (a test of the windows alone) has none.
bool Installed();

// Starts an operation. False when nothing is installed or no thread can be
// made. The starter learns the end through the guard (Worker.Busy()) and the
// flags the operation sets.
bool Start();

}  // namespace DupWebFolderStart
