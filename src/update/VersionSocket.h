// The application's version-check socket: it turns the outcome of a check
// into what the user sees. A newer version shows the new-version window; a
// check the user asked for reports its end in a message, a failure with its
// reason in words; a dial-up connection that is not up yet is retried by
// the main window's Timer3.
// A check at launch that cannot reach the server stays quiet, and while a
// run or folder operation is active the main window's controls, progress
// bar and status line are left to it.
#pragma once

#include "update/HTVCPSocket.h"

#include <string>

class VersionSocket : public HTVCPSocket {
 protected:
  void isConnected() override;
  void CheckComplete(const std::string& result) override;
  void CheckError() override;
  void CheckUnreadable() override;
  void SocketError() override;

 private:
  void EndRetry();
  // The main window's stop operation ends the check's progress display and
  // the status line is emptied, unless a run owns the display; false then.
  bool EndProgressDisplay();
  void ShowNewVersion(const std::string& result);
};
