// Starting an update check, from the menu or at launch, and the main
// window's timers that belong to it.
#pragma once

class MainWindowShared;

namespace UpdateCheck {

// Starts one check with the application's version socket, creating it
// when there is none; a check still running on it starts anew. Starts
// nothing when the connection is dial-up and the user did not ask. Then
// shows the main window.
void CheckForUpdate();

// Timer2 starts the check at launch; Timer3 connects the socket again
// while a dial-up retry runs.
void TakeMainWindowTimers(MainWindowShared& window);

}  // namespace UpdateCheck
