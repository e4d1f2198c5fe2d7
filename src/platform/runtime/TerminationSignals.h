// Turns the desktop's requests to end the program (SIGTERM, SIGINT,
// SIGHUP) into an ordinary quit of the Qt event loop, so that the program
// ends through the same path as a quit from its own menu.
#pragma once

namespace Platform {

// Installs the handlers. Call once, after the QCoreApplication exists.
void QuitOnTerminationSignals();

}  // namespace Platform
