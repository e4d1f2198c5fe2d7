/*
 * Lets one launch per identity hold a lock file and a local socket, and lets later launches hand
 * it their documents. ClaimOrHandOver loops: it tries the lock and listens if it wins, else it
 * sends the encoded message and waits for a one-byte acceptance, until the deadline. The holder
 * accepts only peers of the same user. It gathers each connection's bytes until Decode gives a
 * verdict, answers, and then calls the handler from the event loop.
 */
#include "platform/runtime/SingleInstance.h"

#include "platform/runtime/HandOverMessage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

#include <utility>

namespace Platform {
namespace {

// The running program's answer once it has taken a request.
constexpr char kTaken = 'A';
// A request must arrive whole within this time.
constexpr int kRequestTimeLimit = 5000;
// The pause, in milliseconds, between failed rounds, so that a launch facing a holder that is
// still starting does not spin.
constexpr int kRetryPause = 50;

std::string InstanceName(const std::string& identity) {
  const QByteArray digest = QCryptographicHash::hash(QByteArray::fromStdString(identity), QCryptographicHash::Sha256);
  // The first 16 hex digits of the identity's SHA-256, so every identity gives a fixed-length name
  // made only of hex digits.
  return "quillmere-" + digest.toHex().left(16).toStdString();
}

bool PeerIsThisUser(const QLocalSocket& socket) {
  ucred credentials{};
  socklen_t length = sizeof credentials;
  const auto descriptor = static_cast<int>(socket.socketDescriptor());
  // SO_PEERCRED gives the connecting process's uid; a failed query counts as a different user.
  return getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0 && credentials.uid == getuid();
}

// Sends the request and waits for the running program to take it.
bool SendRequest(const std::string& socketPath, const std::string& message, const QDeadlineTimer& deadline) {
  QLocalSocket socket;
  socket.connectToServer(QFile::decodeName(socketPath.c_str()));
  // Every wait draws on the same deadline, so the whole exchange, retries included, stays within
  // patience.
  if (!socket.waitForConnected(static_cast<int>(deadline.remainingTime()))) return false;
  socket.write(message.data(), static_cast<qint64>(message.size()));
  while (socket.bytesToWrite() > 0) {
    if (!socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime()))) return false;
  }
  char answer = 0;
  while (socket.bytesAvailable() == 0) {
    if (!socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) return false;
  }
  // Any byte other than kTaken, or a close that sends no byte, counts as not handed over.
  return socket.read(&answer, 1) == 1 && answer == kTaken;
}

}  // namespace

SingleInstance::SingleInstance(std::string folder, const std::string& identity) {
  const std::string name = InstanceName(identity);
  socketPath_ = folder + "/" + name + ".socket";
  lockPath_ = folder + "/" + name + ".lock";
}

SingleInstance::~SingleInstance() {
  server_.reset();
  // Closing the descriptor releases the flock, which lets the next launch claim.
  if (lockFile_ >= 0) close(lockFile_);
}

SingleInstance::Claim SingleInstance::ClaimOrHandOver(const std::vector<std::string>& documents,
                                                      std::chrono::milliseconds patience) {
  const std::string message = HandOverMessage::Encode(documents);
  const QDeadlineTimer deadline(patience);
  while (true) {
    // The lock first: two launches at once never both find no program.
    if (tryLock()) {
      listen();
      return Claim::First;
    }
    // A failed send, as from a holder of the lock that is not yet listening, leads to another
    // round until the deadline.
    if (SendRequest(socketPath_, message, deadline)) return Claim::HandedOver;
    if (deadline.hasExpired()) return Claim::NoAnswer;
    QThread::msleep(kRetryPause);
  }
}

bool SingleInstance::tryLock() {
  // Opened once and kept, since the lock lasts only while the descriptor stays open; O_NOFOLLOW
  // refuses a symbolic link in the lock file's place.
  if (lockFile_ < 0) lockFile_ = open(lockPath_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  return lockFile_ >= 0 && flock(lockFile_, LOCK_EX | LOCK_NB) == 0;
}

bool SingleInstance::listen() {
  const QString path = QFile::decodeName(socketPath_.c_str());
  // A socket file left by a program that died answers no one.
  QLocalServer::removeServer(path);
  server_ = std::make_unique<QLocalServer>();
  // Only the same user may connect to the socket file; PeerIsThisUser checks the user again for
  // each connection.
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this] { acceptConnections(); });
  return server_->listen(path);
}

void SingleInstance::SetRequestHandler(std::function<void(const std::vector<std::string>&)> handler) {
  handler_ = std::move(handler);
}

void SingleInstance::acceptConnections() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    if (!PeerIsThisUser(*socket)) {
      socket->abort();
      continue;
    }
    QTimer::singleShot(kRequestTimeLimit, socket, [socket] { socket->abort(); });
    // Shared by the copies of the readyRead handler, it keeps the bytes of every read so far.
    auto received = std::make_shared<std::string>();
    QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket, received] {
      const QByteArray bytes = socket->readAll();
      received->append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
      std::vector<std::string> paths;
      // Decode rereads the whole buffer each time; on Incomplete the handler waits for the next
      // read.
      switch (HandOverMessage::Decode(*received, paths)) {
        case HandOverMessage::Parse::Incomplete:
          return;
        case HandOverMessage::Parse::Malformed:
          socket->abort();
          return;
        case HandOverMessage::Parse::Complete:
          socket->write(&kTaken, 1);
          socket->flush();
          socket->disconnectFromServer();
          // Handled from the event loop, once this socket is no concern of it.
          QTimer::singleShot(0, server_.get(), [this, paths] {
            if (handler_) handler_(paths);
          });
          return;
      }
    });
  }
}

}  // namespace Platform
