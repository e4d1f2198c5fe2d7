// The connection method chosen on page 3, and Finish, which hands over to
// the main window and starts the duplication of the web folder.
#include "update/Welcome.h"

#include "core/GlobalThings.h"
#include "core/PrefFileItem.h"
#include "mainwindow/LogListColumns.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/QuitRequest.h"
#include "platform/ui/Alert.h"
#include "prefswindow/PrefsWindow.h"

namespace {

// The Preferences' group that holds the update check's box.
constexpr const char* kStartingUp = "Starting Up";

}  // namespace

void Welcome::RadioButton1_Action() { ChooseConnection(RadioButton1, true, "Permanent"); }
void Welcome::RadioButton2_Action() { ChooseConnection(RadioButton2, false, "Dialup"); }
void Welcome::RadioButton3_Action() { ChooseConnection(RadioButton3, false, "None"); }

// The Preferences window's boxes take the choice at once: directConnect
// first, since its own handler sets CheckUpdate's state. The main window
// stores directConnect when the program quits, but CheckUpdate only goes
// to the store when the Preferences are saved: the choice stores it here,
// so that the next start checks for an update as the choice means.
void Welcome::ChooseConnection(Platform::RadioButton& radio, bool direct, const char* method) {
  if (!radio.Value()) return;
  PrefsWindow& prefs = PrefsWindow::instance();
  prefs.directConnect.SetValue(direct);
  prefs.CheckUpdate.SetValue(direct);
  if (GlobalThings::AppPrefs != nullptr)
    GlobalThings::AppPrefs->writeItemBoolean(kStartingUp, prefs.CheckUpdate.Caption(), direct);
  connectionMethod = method;
  StaticText2.SetVisible(&radio == &RadioButton2);
}

bool Welcome::StartDuplication() {
  if (!StartDupWebFolderThread || StartDupWebFolderThread()) return true;
  Platform::MsgBox("Error:  Not enough memory to duplicate your web folder.");
  MainWindowQuit::RequestQuit();
  return false;
}

// Finish: the wizard goes, the main window takes over and duplicates the
// web folder.
void Welcome::Finish() {
  Close();
  GlobalThings::WelcomeVisible = false;
  MainWindow& mainWindow = MainWindow::instance();
  mainWindow.Show();
  GlobalThings::MainWindowVisible = true;
  if (!StartDuplication()) return;
  LogListColumns::Apply(mainWindow.LogList);
  mainWindow.ShowOutputPath();
  mainWindow.Hints.SetText("Select a file, a folder or the entire web folder. Or drag your stuff to this DROP SPOT.");
}
