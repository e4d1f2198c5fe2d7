#include "update/VersionSocket.h"

#include "update/VersionWindow.h"

#include "core/GlobalThings.h"
#include "core/MessageModule.h"
#include "core/RunControls.h"
#include "core/VersionSocketSlot.h"
#include "mainwindow/MainWindow.h"
#include "platform/net/SocketErrorCodes.h"
#include "platform/text/Numbers.h"
#include "prefswindow/PrefsWindow.h"

#include <exception>

namespace {

constexpr int kNoteIcon = 0;
constexpr int kCautionIcon = 1;
constexpr int kRetryPeriod = 5000;

bool MadeNoConnection(int code) {
  namespace Code = Platform::SocketErrorCode;
  return code == Code::ConnectionRefused || code == Code::NameResolutionError || code == Code::HostUnreachable ||
         code == Code::ConnectTimedOut;
}

// Why a check could not get its answer, in words.
std::string FailureReason(int code, const std::string& host) {
  namespace Code = Platform::SocketErrorCode;
  switch (code) {
    case Code::ConnectTimedOut:
      return "The server " + host + " did not answer.";
    case Code::LostConnection:
      return "The server " + host + " closed the connection before it answered.";
    case Code::NameResolutionError:
      return "There is no server named " + host + ".";
    case Code::ConnectionRefused:
      return "The server " + host + " refused the connection.";
    case Code::HostUnreachable:
      return "The server " + host + " cannot be reached. Please check your Internet connection.";
    default:
      return "A connection error type " + Platform::Str(code) + " occurred.";
  }
}

void ShowCheckFailure(int code, const std::string& host) {
  MessageModule::Message("The check for update failed.", FailureReason(code, host), "OK", kCautionIcon);
}

// The rest of a text after its `n`th CR; empty when it has fewer.
std::string AfterLineEnds(const std::string& text, int n) {
  std::size_t at = 0;
  for (int i = 0; i < n; ++i) {
    at = text.find('\r', at);
    if (at == std::string::npos) return {};
    ++at;
  }
  return text.substr(at);
}

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\r')); }

}  // namespace

void VersionSocket::isConnected() {
  if (!GlobalThings::ManualUpdateCheck || GlobalThings::IsProcessing) return;
  MainWindow& window = MainWindow::instance();
  window.ProgressBar1.SetMaximum(0);
  window.ProgressBar1.SetValue(0);
}

void VersionSocket::EndRetry() {
  GlobalThings::getUpdateVers = false;
  MainWindow::instance().Timer3.SetMode(Platform::TimerMode::Off);
}

bool VersionSocket::EndProgressDisplay() {
  if (GlobalThings::IsProcessing) return false;
  // The stop operation may drop this socket: nothing here touches it after.
  MainWindow& window = MainWindow::instance();
  window.StopProcess();
  // Its "Aborted" does not remain.
  window.CurrentProcessString.SetText("");
  return true;
}

void VersionSocket::CheckComplete(const std::string& result) {
  EndRetry();
  if (GlobalThings::ManualUpdateCheck) EndProgressDisplay();
  if (FirstLine(result) == "1") {
    ShowNewVersion(result);
  } else if (GlobalThings::ManualUpdateCheck) {
    MessageModule::Message("You have the latest version of Quillmere.", "", "OK", kNoteIcon);
  }
  // The next check creates a new socket. This object goes here: nothing
  // may touch it afterwards.
  VersionSocketSlot::vs.reset();
}

void VersionSocket::ShowNewVersion(const std::string& result) {
  std::string version = FirstLine(AfterLineEnds(result, 1));
  const std::string link = FirstLine(AfterLineEnds(result, 2));
  const std::string changes = AfterLineEnds(result, 3);
  // A display form 100.0 or 100.0.3 shows as 100.
  if (version.size() >= 5 && version.substr(3, 2) == ".0") version = version.substr(0, 3);

  VersionWindow& window = VersionWindow::instance();
  window.VersionText.SetText(version);
  if (VersionWindow::IsDownloadLink(link)) {
    window.NewLink = link;
    window.ErrorText.SetText(link);
  } else {
    window.ErrorText.SetText("Download link was not supplied.");
    window.DownloadVers.SetEnabled(false);
    window.DownloadVers_MouseEnter();
  }
  window.ChangeField.SetText(changes.empty() ? "Version changes were not supplied." : changes);
  window.Show();
}

void VersionSocket::CheckError() {
  CheckUnreadable();
  if (GlobalThings::ManualUpdateCheck)
    MessageModule::Message("Version information could not be found.", "", "OK", kNoteIcon);
}

void VersionSocket::CheckUnreadable() {
  EndRetry();
  EndProgressDisplay();
}

// A check the user asked for says why it failed, whatever the failure, and
// leaves the main window as before the check; an automatic one ends
// without a trace.
void VersionSocket::SocketError() {
  if (GlobalThings::getUpdateVers) return;  // the retry's failed attempts
  try {
    const int code = LastErrorCode();
    const bool noConnection = MadeNoConnection(code);
    MainWindow& window = MainWindow::instance();
    if (noConnection && !PrefsWindow::instance().directConnect.Value()) {
      GlobalThings::getUpdateVers = true;
      window.Timer3.SetPeriod(kRetryPeriod);
      window.Timer3.SetMode(Platform::TimerMode::Multiple);
      if (GlobalThings::IsProcessing) return;
      window.StopProcessButton.SetEnabled(true);
      window.ProgressBar1.SetMaximum(0);
      GlobalThings::DisableControls();
      return;
    }
    if (GlobalThings::ManualUpdateCheck) {
      ShowCheckFailure(code, Address);
      if (EndProgressDisplay()) return;
    }
    if (noConnection) {
      GlobalThings::searchForUpdate = false;
      VersionSocketSlot::vs.reset();
      return;
    }
    window.Timer3.SetMode(Platform::TimerMode::Off);
    Close();
    if (!GlobalThings::IsProcessing) GlobalThings::EnableControls();
  } catch (const std::exception&) {
    // The Error handler ends quietly on an unexpected failure.
  }
}
