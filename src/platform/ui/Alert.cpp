/*
 * Turns both dialog kinds into DialogRequests for ShowDialog: MsgBox sends its text alone, while
 * ShowAlert lays the buttons out left to right and maps the index ShowDialog returns back to an
 * AlertButton through a list kept in step with the buttons.
 */
#include "platform/ui/Alert.h"

#include <vector>

namespace Platform {

void MsgBox(const std::string& text) {
  DialogRequest request;
  request.message = text;
  ShowDialog(request);
}

AlertButton ShowAlert(const Alert& alert) {
  DialogRequest request;
  request.icon = alert.icon;
  request.message = alert.message;
  request.explanation = alert.explanation;
  request.buttons.clear();
  // meaning[i] is the AlertButton of request.buttons[i]; the action button is always pushed last,
  // so it sits at index 2 with all three buttons and at index 0 with no others.
  std::vector<AlertButton> meaning;
  if (!alert.alternateButton.empty()) {
    request.buttons.push_back(alert.alternateButton);
    meaning.push_back(AlertButton::Alternate);
  }
  if (!alert.cancelButton.empty()) {
    request.cancelButton = static_cast<int>(request.buttons.size());
    request.buttons.push_back(alert.cancelButton);
    meaning.push_back(AlertButton::Cancel);
  }
  request.defaultButton = static_cast<int>(request.buttons.size());
  request.buttons.push_back(alert.actionButton);
  meaning.push_back(AlertButton::Action);

  const int pressed = ShowDialog(request);
  // An answer outside the buttons counts as the safest one there is.
  if (pressed < 0 || pressed >= static_cast<int>(meaning.size())) {
    return alert.cancelButton.empty() ? AlertButton::Action : AlertButton::Cancel;
  }
  return meaning[static_cast<size_t>(pressed)];
}

}  // namespace Platform
