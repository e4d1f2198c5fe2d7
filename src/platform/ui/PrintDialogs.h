// The page setup and print dialogs. Like the message and file dialogs they
// go through one responder: without one installed the real dialog is
// shown; tests install ScopedPrintDialogResponder, which also stands in for
// the user's choices (paper, orientation, a PDF file as the printer).
#pragma once

#include <functional>
#include <vector>

class QPrinter;

namespace Platform {

enum class PrintDialogKind { PageSetup, Print };

// Shows the dialog for `printer`, which holds the choices the dialog opens
// with and takes those the user confirms. False: cancelled.
using PrintDialogResponder = std::function<bool(PrintDialogKind, QPrinter&)>;

bool ShowPrintDialog(PrintDialogKind kind, QPrinter& printer);

// Installs `responder` and returns the one it replaces; an empty responder
// means real dialogs.
PrintDialogResponder SetPrintDialogResponder(PrintDialogResponder responder);

// For tests: answers print dialogs from a queue of scripted answers while it
// exists, records their kinds, and puts the previous responder back.
class ScopedPrintDialogResponder {
 public:
  using Choices = std::function<void(QPrinter&)>;

  ScopedPrintDialogResponder();
  ~ScopedPrintDialogResponder();
  ScopedPrintDialogResponder(const ScopedPrintDialogResponder&) = delete;
  ScopedPrintDialogResponder& operator=(const ScopedPrintDialogResponder&) = delete;

  // The next dialog makes `choices` on its printer and is confirmed.
  void Confirm(Choices choices = {});
  // The next dialog is cancelled; so is every dialog beyond the script.
  void Cancel();
  const std::vector<PrintDialogKind>& Requests() const { return requests_; }

 private:
  struct Answer {
    bool confirmed;
    Choices choices;
  };
  std::vector<Answer> answers_;
  std::vector<PrintDialogKind> requests_;
  PrintDialogResponder previous_;
};

}  // namespace Platform
