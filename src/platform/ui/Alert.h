// The framework's two message dialogs, both answered through the dialog
// responder of the runtime, so tests script them and the program shows
// real ones: the plain message box, which carries its text alone and an OK
// button, and the alert with an icon, a message, an explanation and up to
// three buttons, which reports the button pressed.
#pragma once

#include "platform/runtime/Dialogs.h"

#include <string>

namespace Platform {

// The plain message box; CR starts a new line.
void MsgBox(const std::string& text);

struct Alert {
  DialogIcon icon = DialogIcon::Note;
  std::string message{};
  std::string explanation{};
  std::string actionButton = "OK";  // the default button (Return)
  std::string cancelButton{};       // empty: none; else Escape presses it
  std::string alternateButton{};    // empty: none
};

enum class AlertButton { Action, Cancel, Alternate };

// Shows the alert and returns the button pressed. The buttons stand, from
// left to right: alternate, cancel, action.
AlertButton ShowAlert(const Alert& alert);

}  // namespace Platform
