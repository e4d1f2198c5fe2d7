/*
 * Routes page setup and print dialogs through one process-wide responder. ShowPrintDialog uses the
 * installed responder if there is one, and otherwise the real Qt dialog over the frontmost window.
 * ScopedPrintDialogResponder installs a scripted responder for its lifetime and puts the previous
 * one back when destroyed.
 */
#include "platform/ui/PrintDialogs.h"

#include "platform/ui/Window.h"

#include <QMainWindow>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <utility>

namespace Platform {

namespace {

PrintDialogResponder& InstalledResponder() {
  // A function-local static, so it exists before any install and starts empty, meaning real
  // dialogs.
  static PrintDialogResponder responder;
  return responder;
}

bool ShowRealDialog(PrintDialogKind kind, QPrinter& printer) {
  Window* front = Window::Frontmost();
  // With no frontmost window the dialog has no parent.
  QWidget* parent = front != nullptr ? front->QtWindow() : nullptr;
  if (kind == PrintDialogKind::PageSetup) {
    QPageSetupDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
  }
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace

bool ShowPrintDialog(PrintDialogKind kind, QPrinter& printer) {
  // A copy: the responder may install another while it answers.
  const PrintDialogResponder responder = InstalledResponder();
  return responder ? responder(kind, printer) : ShowRealDialog(kind, printer);
}

PrintDialogResponder SetPrintDialogResponder(PrintDialogResponder responder) {
  return std::exchange(InstalledResponder(), std::move(responder));
}

ScopedPrintDialogResponder::ScopedPrintDialogResponder()
    : previous_(SetPrintDialogResponder([this](PrintDialogKind kind, QPrinter& printer) {
        requests_.push_back(kind);
        if (answers_.empty()) return false;
        Answer answer = std::move(answers_.front());
        // Answers are used in the order Confirm and Cancel queued them.
        answers_.erase(answers_.begin());
        // Choices run only on a confirmed answer, so a cancel leaves the printer as it was.
        if (answer.confirmed && answer.choices) answer.choices(printer);
        return answer.confirmed;
      })) {}

// Restores whatever responder was installed when this one was made, an empty one included.
ScopedPrintDialogResponder::~ScopedPrintDialogResponder() { SetPrintDialogResponder(std::move(previous_)); }

void ScopedPrintDialogResponder::Confirm(Choices choices) { answers_.push_back({true, std::move(choices)}); }

void ScopedPrintDialogResponder::Cancel() { answers_.push_back({false, {}}); }

}  // namespace Platform
