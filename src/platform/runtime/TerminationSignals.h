// Turns the desktop's requests to end the program (SIGTERM, SIGINT,
// SIGHUP) into a call of `quit` on the event loop, which the program gives
// the same path as a quit from its own menu, but for its questions.
#pragma once

#include <functional>

namespace Platform {

// Installs the handlers. Call once, after the QCoreApplication exists.
void QuitOnTerminationSignals(std::function<void()> quit);

// True once the desktop has asked the program to end: the quit it runs
// asks the user nothing, since nobody may be there to answer.
bool TerminationRequested();

}  // namespace Platform
