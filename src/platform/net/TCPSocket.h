// The framework's TCP client socket, on QTcpSocket and the UI thread. A
// subclass handles the events by overriding the Event_ methods.
//
// Every event is raised from the event loop, never from inside one of the
// socket's own methods, and only for the connection that is current: once
// Connect or Close has been called, nothing more is heard of the connection
// before it. A handler may therefore close the socket, connect it again or
// destroy it.
#pragma once

#include <memory>
#include <string>

#include "platform/net/SocketErrorCodes.h"

class QTcpSocket;

namespace Platform {

class TCPSocket {
 public:
  TCPSocket();
  virtual ~TCPSocket();
  TCPSocket(const TCPSocket&) = delete;
  TCPSocket& operator=(const TCPSocket&) = delete;

  // The host, a name or a numeric address, and the port that Connect uses.
  std::string Address;
  int Port = 0;
  // Milliseconds an attempt may last from Connect until Close or an error
  // ends it; after that the connection is dropped and Event_Error follows
  // with ConnectTimedOut. 0: no limit.
  int AttemptTimeLimit = 0;

  // Opens a connection to Address and Port; Event_Connected or Event_Error
  // follows. A connection that is open or opening is dropped first.
  void Connect();
  // Sends the bytes; Event_SendComplete follows once all written bytes are
  // out. Bytes written while the connection is being opened are sent when
  // it is up.
  void Write(const std::string& bytes);
  // Everything received and not yet read, byte for byte. What arrived
  // before the peer closed the connection can still be read.
  std::string ReadAll();
  // Ends the connection at once; what was received and not read is dropped.
  void Close();

  bool IsConnected() const;
  // The code of the last Event_Error (SocketErrorCodes.h); NoError after Connect.
  int LastErrorCode() const;

 protected:
  virtual void Event_Connected() {}
  virtual void Event_DataAvailable() {}
  virtual void Event_SendComplete() {}
  virtual void Event_Error() {}

 private:
  void ForwardQtSignals();
  void DropConnection();
  template <typename Raise>
  void RaiseLater(Raise raise);
  void RaiseErrorLater(int code);
  void LimitAttemptTime();

  std::unique_ptr<QTcpSocket> socket_;
  // Counts Connect and Close calls, so that an event still queued for an
  // earlier connection is dropped.
  unsigned connection_ = 0;
  bool connectionWasMade_ = false;
  int lastErrorCode_ = SocketErrorCode::NoError;
};

}  // namespace Platform
