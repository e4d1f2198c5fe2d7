// "Cable/ADSL/VDSL/T1/T3" and "Check for update of Quillmere": the update
// check at launch needs a permanent connection, so it is off and disabled
// without one, and turning either box off by hand draws a warning. The
// questions' action button, "No", keeps the box on.
#include "core/ConfirmModule.h"
#include "core/DialogIcons.h"
#include "core/GlobalThings.h"
#include "core/MessageModule.h"
#include "core/PrefFileItem.h"
#include "platform/text/Strings.h"
#include "prefswindow/PrefsWindow.h"

namespace {

constexpr int kMiscellaneousTab = 3;

}  // namespace

// Turned on, the update check comes back only as last stored, not as it
// was before the box went off.
void PrefsWindow::directConnect_Action() {
  if (directConnect.Value()) {
    CheckUpdate.SetEnabled(true);
    if (GlobalThings::AppPrefs != nullptr &&
        Platform::SameText(GlobalThings::AppPrefs->readItem("Starting Up", "Check for update of Quillmere"), "true"))
      CheckUpdate.SetValue(true);
    return;
  }
  CheckUpdate.SetEnabled(false);
  CheckUpdate.SetValue(false);
  if (TabPanel1.Value() == kMiscellaneousTab)
    MessageModule::Message("You unchecked this checkbox. Are you sure?",
                           "This is only correct if you got a dialup connection.", "Let me think...",
                           DialogIcons::kCautionIcon);
}

// Only a click of the user asks: at launch and from the wizard the window
// is hidden or on another tab, Cancel raises its flag, and a change made by
// directConnect_Action comes while the pointer is elsewhere.
void PrefsWindow::CheckUpdate_Action() {
  if (CheckUpdate.Value() || !Visible() || CancelButtonPressed || !checkUpdateEntered ||
      TabPanel1.Value() != kMiscellaneousTab)
    return;
  if (ConfirmModule::Confirm("It is highly recommended to keep updated, to be informed when a newer version is "
                             "available." +
                                 GlobalThings::brk + "Are you sure you want to turn off this feature?",
                             "", "No", "Yes", DialogIcons::kCautionIcon))
    CheckUpdate.SetValue(true);
}
