#include "platform/net/TCPSocket.h"

#include <QMetaObject>
#include <QSignalBlocker>
#include <QString>
#include <QTcpSocket>
#include <QTimer>

namespace Platform {

TCPSocket::TCPSocket() : socket_(std::make_unique<QTcpSocket>()) { ForwardQtSignals(); }

TCPSocket::~TCPSocket() {
  // Destroying the Qt socket aborts its connection; no event may reach a
  // half-destroyed object. Its queued events go with it.
  socket_->blockSignals(true);
}

void TCPSocket::ForwardQtSignals() {
  QTcpSocket* socket = socket_.get();
  QObject::connect(socket, &QTcpSocket::connected, socket, [this] {
    connectionWasMade_ = true;
    RaiseLater([this] { Event_Connected(); });
  });
  QObject::connect(socket, &QTcpSocket::readyRead, socket, [this] {
    // An earlier handler's ReadAll may already have taken these bytes.
    RaiseLater([this] {
      if (socket_->bytesAvailable() > 0) Event_DataAvailable();
    });
  });
  QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [this] {
    if (socket_->bytesToWrite() == 0) RaiseLater([this] { Event_SendComplete(); });
  });
  QObject::connect(socket, &QTcpSocket::errorOccurred, socket, [this](QAbstractSocket::SocketError error) {
    RaiseErrorLater(SocketErrorCode::ForSocketError(error, connectionWasMade_));
  });
}

template <typename Raise>
void TCPSocket::RaiseLater(Raise raise) {
  QMetaObject::invokeMethod(
      socket_.get(),
      [this, connection = connection_, raise] {
        // Nothing may touch this object after raise(): its handler may destroy it.
        if (connection == connection_) raise();
      },
      Qt::QueuedConnection);
}

void TCPSocket::RaiseErrorLater(int code) {
  RaiseLater([this, code] {
    lastErrorCode_ = code;
    Event_Error();
  });
}

void TCPSocket::DropConnection() {
  const QSignalBlocker quiet(socket_.get());
  socket_->abort();
  ++connection_;
}

void TCPSocket::Connect() {
  DropConnection();
  connectionWasMade_ = false;
  lastErrorCode_ = SocketErrorCode::NoError;
  if (Port < 1 || Port > 65535) {
    RaiseErrorLater(SocketErrorCode::InvalidPortError);
    return;
  }
  socket_->connectToHost(QString::fromStdString(Address), static_cast<quint16>(Port));
  LimitAttemptTime();
}

void TCPSocket::LimitAttemptTime() {
  if (AttemptTimeLimit <= 0) return;
  QTimer::singleShot(AttemptTimeLimit, socket_.get(), [this, connection = connection_] {
    // An attempt that Close, Connect or an error has ended is not timed any more.
    if (connection != connection_ || lastErrorCode_ != SocketErrorCode::NoError) return;
    DropConnection();
    lastErrorCode_ = SocketErrorCode::ConnectTimedOut;
    Event_Error();
  });
}

void TCPSocket::Write(const std::string& bytes) {
  if (socket_->state() == QAbstractSocket::UnconnectedState) {
    RaiseErrorLater(SocketErrorCode::InvalidStateError);
    return;
  }
  socket_->write(bytes.data(), static_cast<qint64>(bytes.size()));
}

std::string TCPSocket::ReadAll() {
  if (!socket_->isOpen()) return {};
  const QByteArray bytes = socket_->readAll();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void TCPSocket::Close() {
  // Hands what is still buffered to the system, which sends it without
  // waiting for us; abort alone would drop it.
  if (IsConnected()) socket_->flush();
  DropConnection();
}

bool TCPSocket::IsConnected() const { return socket_->state() == QAbstractSocket::ConnectedState; }

int TCPSocket::LastErrorCode() const { return lastErrorCode_; }

}  // namespace Platform
