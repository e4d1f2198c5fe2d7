#include "app/App.h"

#include "core/ConfirmModule.h"
#include "core/GlobalThings.h"
#include "core/Menu.h"
#include "core/PrefFileItem.h"
#include "core/UserName.h"
#include "platform/runtime/TerminationSignals.h"
#include "platform/text/Strings.h"
#include "platform/ui/ApplicationMenus.h"
#include "prefswindow/PrefsWindow.h"
#include "settings/ControlSnapshot.h"
#include "settings/FileNameTests.h"
#include "update/CheckForUpdate.h"

App::App() {
  Platform::ApplicationMenus::SetBar(&Menu::instance());
  Platform::ApplicationMenus::SetEnableMenuItems([this] { Event_EnableMenuItems(); });
}

App::~App() {
  Platform::ApplicationMenus::Reset();
  if (GlobalThings::AppPrefs == prefs_.get()) GlobalThings::AppPrefs = nullptr;
}

std::string App::GetUserName(bool shortName) { return AppUserName::GetUserName(shortName); }

void App::AddMenuHandlers() {
  Platform::ApplicationMenus::AddHandler("FileQuit", [this] { return _FileQuit_Action(); });
  Platform::ApplicationMenus::AddHandler("FileOpenMainWindow", [this] { return _FileOpenMainWindow_Action(); });
  Platform::ApplicationMenus::AddHandler("FileCloseMainWindow", [this] { return _FileCloseMainWindow_Action(); });
  Platform::ApplicationMenus::AddHandler("AppleCheckforUpdate", [this] { return _AppleCheckforUpdate_Action(); });
  Platform::ApplicationMenus::AddHandler("AppleAboutQM", [this] { return _AppleAboutQM_Action(); });
  Platform::ApplicationMenus::AddHandler("HelpQuickStart", [this] { return _HelpQuickStart_Action(); });
  Platform::ApplicationMenus::AddHandler("HelpShowManual", [this] { return _HelpShowManual_Action(); });
  Platform::ApplicationMenus::AddHandler("HelpCustomerSupport", [this] { return _HelpCustomerSupport_Action(); });
  Platform::ApplicationMenus::AddHandler("FilePrintManual", [this] { return _FilePrintManual_Action(); });
}

// The items whose actions belong to the main window are enabled by its
// rules alone; these rules never disable what those enable.
void App::Event_EnableMenuItems() {
  if (GlobalThings::WelcomeVisible) return;
  Menu& bar = Menu::instance();
  bar.Item("AppleAboutQM").SetEnabled(true);
  bar.Item("AppleCheckforUpdate").SetEnabled(!GlobalThings::IsProcessing);
  bar.Item("FilePrintManual").SetEnabled(!GlobalThings::IsProcessing);
  bar.Item("HelpCustomerSupport").SetEnabled(true);
  bar.Item("HelpQuickStart").SetEnabled(true);
  bar.Item("HelpShowManual").SetEnabled(true);
  const bool prefsVisible = PrefsWindow::exists() && PrefsWindow::built().Visible();
  bar.Item("FileOpenMainWindow").SetEnabled(!GlobalThings::MainWindowVisible);
  bar.Item("FileCloseMainWindow").SetEnabled(GlobalThings::MainWindowVisible && !prefsVisible);
}

// Settings changed in the shown Preferences window are saved or given up
// first. Answers false, so that the quit goes on through every window's
// close handler; the main window's sees GlobalThings::isQuitting.
bool App::_FileQuit_Action() {
  if (PrefsWindow::exists() && PrefsWindow::built().Visible()) {
    PrefsWindow& prefs = PrefsWindow::built();
    // Changes nobody confirmed are given up when the desktop ends the
    // program, since nobody may be there to answer.
    if (!Platform::SameText(ControlSnapshot::Take(prefs), prefs.controlValueList)) {
      if (!Platform::TerminationRequested() &&
          ConfirmModule::Confirm("Do you want to save your settings in " + GlobalThings::Prefs() + "?", "", "Save",
                                 "Don't Save", 1)) {
        prefs.SavePrefButton.Push();
      } else {
        prefs.CancelPrefButton.Push();
      }
    }
    prefs.Hide();
  }
  GlobalThings::isQuitting = true;
  return false;
}

bool App::_AppleCheckforUpdate_Action() {
  GlobalThings::ManualUpdateCheck = true;
  UpdateCheck::CheckForUpdate();
  return false;
}
