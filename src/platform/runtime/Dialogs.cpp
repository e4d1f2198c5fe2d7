/*
 * Routes every dialog request either to the installed responder or to a QMessageBox built from the
 * request. The responder lives in a function-local static, which SetDialogResponder swaps and
 * ShowDialog reads.
 */
#include "platform/runtime/Dialogs.h"

#include <QMessageBox>
#include <QPushButton>
#include <QString>

#include <algorithm>
#include <utility>
#include <vector>

namespace Platform {
namespace {

// Built on first use and empty until SetDialogResponder fills it.
DialogResponder& installedResponder() {
  static DialogResponder responder;
  return responder;
}

// The program's line ends are CR; Qt's are "\n".
QString toWidgetText(const std::string& text) {
  // "Save?\rNow" becomes "Save?\nNow".
  std::string converted = text;
  std::replace(converted.begin(), converted.end(), '\r', '\n');
  return QString::fromStdString(converted);
}

QMessageBox::Icon toMessageBoxIcon(DialogIcon icon) {
  switch (icon) {
    case DialogIcon::Note:
      return QMessageBox::Information;
    case DialogIcon::Caution:
      return QMessageBox::Warning;
    case DialogIcon::Stop:
      return QMessageBox::Critical;
    case DialogIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

// When the default and cancel indexes are the same, AcceptRole wins; every other button gets
// DestructiveRole.
QMessageBox::ButtonRole roleOf(const DialogRequest& request, int index) {
  if (index == request.defaultButton) return QMessageBox::AcceptRole;
  if (index == request.cancelButton) return QMessageBox::RejectRole;
  return QMessageBox::DestructiveRole;
}

int showMessageBox(const DialogRequest& request) {
  QMessageBox box(toMessageBoxIcon(request.icon), QString(), toWidgetText(request.message));
  box.setInformativeText(toWidgetText(request.explanation));
  std::vector<QPushButton*> buttons;
  for (std::size_t index = 0; index < request.buttons.size(); ++index) {
    buttons.push_back(box.addButton(toWidgetText(request.buttons[index]), roleOf(request, static_cast<int>(index))));
  }
  // An index outside the button list is ignored, and no default or escape button is set.
  if (request.defaultButton >= 0 && request.defaultButton < static_cast<int>(buttons.size())) {
    box.setDefaultButton(buttons[request.defaultButton]);
  }
  if (request.cancelButton >= 0 && request.cancelButton < static_cast<int>(buttons.size())) {
    box.setEscapeButton(buttons[request.cancelButton]);
  }
  box.exec();
  const auto pressed = std::find(buttons.begin(), buttons.end(), box.clickedButton());
  if (pressed != buttons.end()) return static_cast<int>(pressed - buttons.begin());
  // When no listed button was clicked, the answer is cancelButton, or defaultButton when that is
  // -1: with cancel -1 and default 0 it is 0.
  return request.cancelButton >= 0 ? request.cancelButton : request.defaultButton;
}

}  // namespace

int ShowDialog(const DialogRequest& request) {
  // A copy: the responder may install another while it answers.
  const DialogResponder responder = installedResponder();
  return responder ? responder(request) : showMessageBox(request);
}

DialogResponder SetDialogResponder(DialogResponder responder) {
  // Returns the previous responder so the caller can put it back.
  return std::exchange(installedResponder(), std::move(responder));
}

}  // namespace Platform
