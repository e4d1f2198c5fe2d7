// The version-check client: it asks the version server for a page of
// tagged version records over HTTP/1.0, reads the record of its product
// and maker from the whole answer, compares that record's version with the
// running one and reports the outcome through its own events. All of it
// runs in the socket's events on the user-interface thread. The same
// object can connect again and then sends its request anew.
#pragma once

#include "platform/net/TCPSocket.h"

#include <string>

class HTVCPSocket : public Platform::TCPSocket {
 public:
  // An attempt whose answer is not complete this long after it began is
  // dropped and reported as timed out.
  static constexpr int kAnswerTimeLimit = 30000;

  HTVCPSocket();

  std::string htvcpAuthor;
  std::string htvcpCurrentVersion;
  std::string htvcpObject;
  std::string htvcpPathname;
  std::string socketBuffer;  // everything received for the current request, byte for byte

  // Starts a check with the version server that the settings name now.
  void checkVersion(const std::string& object, const std::string& author, const std::string& currentVersion,
                    const std::string& pathname);

 protected:
  // The events of a check, in the order they come; a handler may close,
  // connect again or destroy the socket.
  virtual void isConnected() {}
  virtual void CheckComplete(const std::string& result) { (void)result; }
  virtual void CheckError() {}
  // The answer could not be read: its message has been shown.
  virtual void CheckUnreadable() {}
  // The connection failed; LastErrorCode() tells how.
  virtual void SocketError() {}

  void Event_Connected() override;
  void Event_DataAvailable() override;
  void Event_Error() override { SocketError(); }

 private:
  void checkSocketBuffer();
  void parseSocketBuffer();
  void reportFound(const std::string& found);
  void reportNoneFound();
};
