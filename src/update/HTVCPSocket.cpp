/*
 * Runs one version check as a sequence of socket events. checkVersion stores the request and
 * connects, Event_Connected clears the buffer and sends a GET for the stored path, and each
 * Event_DataAvailable appends to socketBuffer until HTVCPAnswer reports the answer complete or too
 * large. The socket then closes, searchForUpdate is cleared, and exactly one of CheckComplete,
 * CheckError or CheckUnreadable is raised. If the parse throws, none is raised.
 */
#include "update/HTVCPSocket.h"

#include "update/HTVCPAnswer.h"
#include "update/VersionServer.h"

#include "core/GlobalThings.h"
#include "core/MessageModule.h"
#include "mainwindow/MainWindow.h"
#include "prefswindow/PrefsWindow.h"

#include <exception>

namespace {

constexpr int kCautionIcon = 1;

}  // namespace

// Applies the answer time limit to every attempt this socket makes, reconnections included.
HTVCPSocket::HTVCPSocket() { AttemptTimeLimit = kAnswerTimeLimit; }

void HTVCPSocket::checkVersion(const std::string& object, const std::string& author, const std::string& currentVersion,
                               const std::string& pathname) {
  htvcpObject = object;
  htvcpAuthor = author;
  htvcpCurrentVersion = currentVersion;
  htvcpPathname = pathname;
  Address = VersionServer::Host();
  Port = VersionServer::Port();
  // The status line is set only for a manual check or when there is no direct connection.
  if (GlobalThings::ManualUpdateCheck || !PrefsWindow::instance().directConnect.Value())
    MainWindow::instance().CurrentProcessString.SetText("Checking for update");
  Connect();
}

void HTVCPSocket::Event_Connected() {
  // Cleared on each connection, so a reconnect does not mix in bytes from the previous attempt.
  socketBuffer.clear();
  Write("GET " + htvcpPathname + " HTTP/1.0\r\nHost: " + Address + "\r\n\r\n");
  isConnected();
}

void HTVCPSocket::Event_DataAvailable() {
  socketBuffer += ReadAll();
  checkSocketBuffer();
}

void HTVCPSocket::checkSocketBuffer() {
  const HTVCPAnswer::Completion completion = HTVCPAnswer::Check(socketBuffer);
  if (completion == HTVCPAnswer::Completion::Waiting) return;
  // Closing and clearing the flag come before any report, because a handler may connect again or
  // destroy the socket.
  Close();
  GlobalThings::searchForUpdate = false;
  // An answer over the limit is not read: it counts as one without a record.
  if (completion == HTVCPAnswer::Completion::TooLarge) {
    socketBuffer.clear();
    reportNoneFound();
  } else {
    parseSocketBuffer();
  }
}

void HTVCPSocket::parseSocketBuffer() {
  HTVCPAnswer::Choice choice;
  try {
    choice = HTVCPAnswer::ChooseRecord(HTVCPAnswer::Body(socketBuffer), htvcpObject, htvcpAuthor);
  } catch (const std::exception&) {
    return;  // the socket is closed already; the step ends quietly
  }
  switch (choice.outcome) {
    case HTVCPAnswer::Outcome::Unbalanced:
      MessageModule::Message("An unexpected error occurred while trying to check for update.", "", "OK", kCautionIcon);
      // The message is shown before the event, so a CheckUnreadable handler can count on it having
      // been shown.
      CheckUnreadable();
      return;
    case HTVCPAnswer::Outcome::NoneFound:
      reportNoneFound();
      return;
    case HTVCPAnswer::Outcome::Found:
      reportFound(choice.found);
      return;
  }
}

void HTVCPSocket::reportFound(const std::string& found) {
  CheckComplete(HTVCPAnswer::CheckResult(htvcpCurrentVersion, found));
}

void HTVCPSocket::reportNoneFound() { CheckError(); }
