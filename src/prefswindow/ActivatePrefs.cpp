// Preparing the Preferences window before it is shown.
#include "core/GlobalThings.h"
#include "core/PrefFileItem.h"
#include "core/PrefsWindowLink.h"
#include "platform/text/Numbers.h"
#include "prefswindow/PrefsWindow.h"

#include <string>

void PrefsWindow::ActivatePrefs() {
  if (GlobalThings::AppPrefs != nullptr) {
    const std::string left = GlobalThings::AppPrefs->readItem("General Preferences", "WindowLeft");
    const std::string top = GlobalThings::AppPrefs->readItem("General Preferences", "WindowTop");
    if (!left.empty()) SetLeft(static_cast<int>(Platform::Val(left)));
    if (!top.empty()) SetTop(static_cast<int>(Platform::Val(top)) + PrefsWindowLink::kBelowMainWindowTop);
  }
  CancelButtonPressed = false;
}
