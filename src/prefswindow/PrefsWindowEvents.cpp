// The window's own events: Open gives the new window the web folder's
// settings and yesterday's date; Activate captures the date Cancel puts
// back; a click on the background clears the lists' selections; the
// window manager's close request is Cancel.
#include "core/GlobalThings.h"
#include "platform/ui/CloseRequests.h"
#include "platform/ui/MenuCommands.h"
#include "prefswindow/PrefsWindow.h"
#include "settings/SmartHandlingDate.h"

void PrefsWindow::Event_Open() {
  const Platform::Date today = Platform::Date::Now();
  CancelPrefButton.SetEnabled(true);
  ActivatePrefs();
  TabPanel1.SetValue(0);
  SetDateControls(SmartHandlingDate::Yesterday(today));
  ParseTheDate();
  PlaceBelowMainWindow();
  // The window has no close box, but some window managers draw one all
  // the same: a user who closes the window that way gives up the changes,
  // as with Cancel.
  Platform::RunOnCloseRequests(*this, [this] { CancelPrefButton.Push(); });
}

void PrefsWindow::Event_Activate() {
  CancelPrefButton.SetEnabled(true);
  if (GlobalThings::isQuitting || GlobalThings::ResetPrefs) Hide();
  monthIndex = DateMonth.ListIndex();
  dayIndex = DateDay.ListIndex();
  if (RemoveBlockCommentsJS.Value()) RemoveCSScomments.SetEnabled(true);
  FileExtensions.SetVisible(true);
}

bool PrefsWindow::Event_MouseDown(int, int) {
  ResetExtensionList();
  return false;
}

// Outside a quit, closing the shown window quits through the Quit command,
// which first asks about unsaved settings; the quit then closes the window.
// A hidden window, or one closed by a quit, simply closes.
bool PrefsWindow::Event_CancelClose(bool appQuitting) {
  if (appQuitting || !Visible()) return false;
  Platform::MenuCommands::ChooseQuit();
  return true;
}
