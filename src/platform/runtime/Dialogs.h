// Modal dialogs as the program's code asks for them: a message, an
// explanation and buttons, answered with the button pressed. Code running
// in a thread may ask too: the dialog's event loop then runs on that
// thread's stack while the other threads go on.
//
// Every dialog goes through one responder. Without one installed the
// dialog is shown for real; tests install one (ScopedDialogResponder) that
// answers by the dialog's text, so the program's own code path runs in
// both.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Platform {

enum class DialogIcon { None, Note, Caution, Stop };

struct DialogRequest {
  DialogIcon icon = DialogIcon::None;
  std::string message;      // CR separates lines, as in all of the program's text
  std::string explanation;  // the smaller text below the message; may be empty
  // Captions in the order they are laid out; "&" marks a mnemonic.
  std::vector<std::string> buttons = {"OK"};
  int defaultButton = 0;  // pressed by Return
  int cancelButton = -1;  // pressed by Escape; -1 for none
};

// Answers a request with the index of the button pressed.
using DialogResponder = std::function<int(const DialogRequest&)>;

// Shows the dialog (or lets the installed responder answer it) and returns
// the index of the button pressed.
int ShowDialog(const DialogRequest& request);

// Installs `responder` and returns the one it replaces; an empty responder
// means real dialogs.
DialogResponder SetDialogResponder(DialogResponder responder);

}  // namespace Platform
