// Giving up and quitting from inside a check or a command: the flag first,
// so that everything the quit runs knows it; the quit itself is carried out
// later by the event loop, never in the middle of the caller.
#pragma once

namespace MainWindowQuit {

void RequestQuit();

}  // namespace MainWindowQuit
