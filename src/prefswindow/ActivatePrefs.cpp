// Preparing the Preferences window before it is shown: its place, the tab
// of the last Save, the snapshot that Cancel and Quit compare with, and the
// current web folder's options and excluded names.
#include "core/GlobalThings.h"
#include "core/PrefFileItem.h"
#include "core/PrefsWindowLink.h"
#include "platform/text/Numbers.h"
#include "prefswindow/PrefsWindow.h"
#include "settings/ControlSnapshot.h"
#include "settings/FolderOptions.h"

#include <string>

void PrefsWindow::ActivatePrefs() {
  PlaceBelowMainWindow();
  if (!CheckUpdate.Enabled() && CheckUpdate.Value()) CheckUpdate.SetValue(false);
  TabPanel1.SetValue(PrefsTabValue);
  // Taken before the record is applied: the values the controls had.
  controlValueList = ControlSnapshot::Take(*this);
  FolderOptions::ApplyCurrentFolderRecord([this] { AllDefaults(); });
  FolderOptions::RebuildExcludedItems();
  CancelButtonPressed = false;
}

// The main window's stored left, and its stored top plus 23; a coordinate
// not stored leaves that edge where it is.
void PrefsWindow::PlaceBelowMainWindow() {
  if (GlobalThings::AppPrefs == nullptr) return;
  const std::string left = GlobalThings::AppPrefs->readItem("General Preferences", "WindowLeft");
  const std::string top = GlobalThings::AppPrefs->readItem("General Preferences", "WindowTop");
  if (!left.empty()) SetLeft(static_cast<int>(Platform::Val(left)));
  if (!top.empty()) SetTop(static_cast<int>(Platform::Val(top)) + PrefsWindowLink::kBelowMainWindowTop);
}
