/*
 * Starts an update check on the shared version socket and wires two main-window timers to it.
 * CheckForUpdate creates the socket when there is none and sends a request only with a direct
 * connection or a manual check. It records that choice in searchForUpdate and then shows the main
 * window. Timer2 runs the check once per arming, and Timer3 reconnects the socket on each tick
 * while getUpdateVers stays set.
 */
#include "update/CheckForUpdate.h"

#include "update/HTVCPText.h"
#include "update/VersionSocket.h"

#include "core/GlobalThings.h"
#include "core/MainWindowShared.h"
#include "core/MessageModule.h"
#include "core/VersionSocketSlot.h"
#include "mainwindow/MainWindow.h"
#include "platform/runtime/Beep.h"
#include "platform/ui/Alert.h"
#include "prefswindow/PrefsWindow.h"

#include <exception>
#include <new>

namespace UpdateCheck {

namespace {

constexpr int kStopIcon = 2;

}  // namespace

void CheckForUpdate() {
  using VersionSocketSlot::vs;
  try {
    if (!GlobalThings::IsProcessing) MainWindow::instance().CheckTextLogCodeField();
    const std::string code = HTVCPText::VersionCode(GlobalThings::thisVersionNumber);
    // With nothrow, a failed allocation leaves vs empty; the cast below then yields null and the
    // error message is shown.
    if (!vs) vs.reset(new (std::nothrow) VersionSocket);
    auto* socket = dynamic_cast<HTVCPSocket*>(vs.get());
    if (socket == nullptr) {
      Platform::Beep();
      MessageModule::Message("An HTVCP Socket error occurred.", "", "", kStopIcon);
      return;
    }
    if (PrefsWindow::instance().directConnect.Value() || GlobalThings::ManualUpdateCheck) {
      GlobalThings::searchForUpdate = true;
      socket->checkVersion(std::string("Quillmere ") + "OSX", "Velmorra Software", code, "/htvcp.htm");
      // A server may take the connection and never answer: the user can
      // stop the check he asked for from the start.
      if (GlobalThings::ManualUpdateCheck && !GlobalThings::IsProcessing)
        MainWindow::instance().StopProcessButton.SetEnabled(true);
    } else {
      GlobalThings::searchForUpdate = false;
    }
    MainWindow& window = MainWindow::instance();
    if (!window.Visible()) window.ShowAndMarkShown();
  } catch (const std::exception&) {
    Platform::MsgBox("An error occurred while checking for update.");
  }
}

void TakeMainWindowTimers(MainWindowShared& window) {
  // The timer turns itself off before starting the check, so each arming starts exactly one check.
  window.Timer2.SetAction([&window] {
    window.Timer2.SetMode(Platform::TimerMode::Off);
    CheckForUpdate();
  });
  window.Timer3.SetAction([&window] {
    // When getUpdateVers is set but there is no socket, the timer keeps running and does nothing
    // on that tick.
    if (GlobalThings::getUpdateVers && VersionSocketSlot::vs) {
      VersionSocketSlot::vs->Connect();
    } else if (!GlobalThings::getUpdateVers) {
      window.Timer3.SetMode(Platform::TimerMode::Off);
    }
  });
}

}  // namespace UpdateCheck
