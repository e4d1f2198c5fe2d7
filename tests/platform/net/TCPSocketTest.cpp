// The socket against a server on the loopback address that the tests run
// themselves: bytes both ways unchanged, the events in their order, and
// the error codes of a refused and of a lost connection.
#include "platform/net/TCPSocket.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace Code = Platform::SocketErrorCode;
using Events = std::vector<std::string>;

// Runs the event loop while waiting up to 5000 ms for condition, and answers false on timeout, so
// each ASSERT_TRUE(eventually(...)) fails instead of hanging.
bool eventually(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 5000); }

// Runs the event loop until everything queued so far has been delivered.
void deliverQueuedEvents() {
  bool reached = false;
  // A queued call goes behind the events already posted, so once it has run those have been
  // delivered.
  QMetaObject::invokeMethod(
      qApp, [&reached] { reached = true; }, Qt::QueuedConnection);
  ASSERT_TRUE(eventually([&reached] { return reached; }));
}

std::string asString(const QByteArray& bytes) { return std::string(bytes.constData(), bytes.size()); }

// Records each event in order, with the error code appended to errors, and gathers all bytes read.
class RecordingSocket : public Platform::TCPSocket {
 public:
  Events events;
  std::string received;
  std::function<void()> afterDataAvailable;

  long count(const std::string& event) const { return std::count(events.begin(), events.end(), event); }

 protected:
  void Event_Connected() override { events.push_back("Connected"); }
  void Event_DataAvailable() override {
    events.push_back("DataAvailable");
    // Reading everything inside the handler drains the socket, so each event brings only new
    // bytes.
    received += ReadAll();
    // Runs after the bytes are recorded, letting a test close or destroy the socket from inside
    // the handler.
    if (afterDataAvailable) afterDataAvailable();
  }
  void Event_SendComplete() override { events.push_back("SendComplete"); }
  void Event_Error() override { events.push_back("Error " + std::to_string(LastErrorCode())); }
};

class TCPSocketTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // With no port given Qt picks a free one, which SetUp then hands to the client.
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    client.Address = "127.0.0.1";
    client.Port = server.serverPort();
  }

  // Connects the client and returns the server's end of the connection.
  QTcpSocket* connectClient() {
    client.Connect();
    // Both the pending connection and exactly one Connected event must be seen, so the returned
    // peer belongs to a connection the client has reported.
    if (!eventually([this] { return server.hasPendingConnections() && client.count("Connected") == 1; }))
      return nullptr;
    return server.nextPendingConnection();
  }

  // A port on the loopback address where nothing listens.
  int closedPort() {
    // This server had just bound the port, so once it is closed nothing on this program listens
    // there.
    const int port = server.serverPort();
    server.close();
    return port;
  }

  QTcpServer server;
  RecordingSocket client;
};

TEST_F(TCPSocketTest, SendsTheBytesAsWrittenAndThenReportsSendComplete) {
  QTcpSocket* peer = connectClient();
  ASSERT_NE(peer, nullptr);
  EXPECT_TRUE(client.IsConnected());

  const std::string request = "GET /htvcp.htm HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n";
  client.Write(request);
  std::string arrived;
  ASSERT_TRUE(eventually([&] {
    // readAll drains the peer's buffer, so the bytes accumulate across polls until all have
    // arrived and SendComplete has come once.
    arrived += asString(peer->readAll());
    return arrived.size() >= request.size() && client.count("SendComplete") == 1;
  }));
  EXPECT_EQ(arrived, request);
  // Sending raises no DataAvailable or Error event.
  EXPECT_EQ(client.events, (Events{"Connected", "SendComplete"}));
}

TEST_F(TCPSocketTest, DeliversAnAnswerInPiecesAsEachArrives) {
  QTcpSocket* peer = connectClient();
  ASSERT_NE(peer, nullptr);

  // Bytes outside ASCII and a NUL show that nothing decodes the answer.
  const std::vector<std::string> pieces = {"HTTP/1.0 200 OK\r\nContent-Length: 9\r\n", std::string("\r\n<p>\xE9\0", 7),
                                           "t\xC3\xA9</p>"};
  std::string sent;
  for (const std::string& piece : pieces) {
    SCOPED_TRACE(piece);
    const long before = client.count("DataAvailable");
    peer->write(piece.data(), piece.size());
    sent += piece;
    // Waits on the byte count rather than on events, since one piece may arrive over several
    // DataAvailable events; only at least one new event is required.
    ASSERT_TRUE(eventually([&] { return client.received.size() >= sent.size(); }));
    EXPECT_EQ(client.received, sent);
    EXPECT_GT(client.count("DataAvailable"), before);
  }
  EXPECT_TRUE(client.IsConnected());
  // Between pieces the connection must stay open with no lost-connection error.
  EXPECT_EQ(client.count("Error " + std::to_string(Code::LostConnection)), 0);
}

TEST_F(TCPSocketTest, APeerThatClosesIsALostConnectionAfterItsLastBytesAreRead) {
  QTcpSocket* peer = connectClient();
  ASSERT_NE(peer, nullptr);

  peer->write("last words");
  peer->disconnectFromHost();
  // Waits for any Error event; the bytes written before the close must by then be in received.
  ASSERT_TRUE(eventually([this] { return !client.events.empty() && client.events.back().starts_with("Error"); }));
  EXPECT_EQ(client.received, "last words");
  EXPECT_EQ(client.events.back(), "Error " + std::to_string(Code::LostConnection));
  EXPECT_EQ(client.LastErrorCode(), Code::LostConnection);
  EXPECT_FALSE(client.IsConnected());
}

TEST_F(TCPSocketTest, ARefusedConnectionReportsItsCode) {
  client.Port = closedPort();
  client.Connect();
  ASSERT_TRUE(eventually([this] { return !client.events.empty(); }));
  EXPECT_EQ(client.events, (Events{"Error " + std::to_string(Code::ConnectionRefused)}));
  EXPECT_EQ(client.LastErrorCode(), Code::ConnectionRefused);
  EXPECT_FALSE(client.IsConnected());
}

// The update check's retry connects the same socket again once the server is up.
TEST_F(TCPSocketTest, ConnectsAgainAfterARefusalOnceTheServerListens) {
  const int port = closedPort();
  client.Port = port;
  client.Connect();
  // Waits on the code rather than on the event list, since the same client is reused below.
  ASSERT_TRUE(eventually([this] { return client.LastErrorCode() == Code::ConnectionRefused; }));

  // The same port is bound again and the same client connects a second time; the refusal's code
  // must then read NoError.
  ASSERT_TRUE(server.listen(QHostAddress::LocalHost, port));
  QTcpSocket* peer = connectClient();
  ASSERT_NE(peer, nullptr);
  EXPECT_EQ(client.LastErrorCode(), Code::NoError);
  client.Write("again");
  ASSERT_TRUE(eventually([peer] { return peer->bytesAvailable() == 5; }));
  EXPECT_EQ(peer->readAll(), "again");
}

// A server that takes the connection and never answers does not hold the
// attempt open for ever; one that is closed in time is never timed out.
TEST_F(TCPSocketTest, AnAttemptOverItsTimeLimitIsDroppedAsTimedOut) {
  // The server accepts the connection but never sends, so after Connected the only further event
  // expected is ConnectTimedOut.
  client.AttemptTimeLimit = 200;
  QTcpSocket* peer = connectClient();
  ASSERT_NE(peer, nullptr);
  ASSERT_TRUE(eventually([this] { return client.events.size() == 2; }));
  EXPECT_EQ(client.events.back(), "Error " + std::to_string(Code::ConnectTimedOut));
  EXPECT_FALSE(client.IsConnected());

  client.events.clear();
  QTcpSocket* second = connectClient();
  ASSERT_NE(second, nullptr);
  // Closed right after connecting, then 400 ms of waiting must leave Connected as the only event,
  // so no timeout is reported for a closed attempt.
  client.Close();
  QTest::qWait(400);
  EXPECT_EQ(client.events, (Events{"Connected"}));
}

TEST_F(TCPSocketTest, NothingIsHeardOfAConnectionAfterClose) {
  QTcpSocket* peer = connectClient();
  ASSERT_NE(peer, nullptr);
  // The answer is complete at its first bytes; the peer's close that
  // follows must not reach the socket as a lost connection.
  client.afterDataAvailable = [this] { client.Close(); };

  peer->write("complete answer");
  peer->disconnectFromHost();
  ASSERT_TRUE(eventually([this] { return client.count("DataAvailable") == 1; }));
  // Flushes whatever the peer's close queued, so the check below sees whether any of it reached
  // the handlers.
  deliverQueuedEvents();
  EXPECT_EQ(client.events, (Events{"Connected", "DataAvailable"}));
  EXPECT_EQ(client.LastErrorCode(), Code::NoError);
  EXPECT_FALSE(client.IsConnected());
  // After Close nothing is left to read, even though the peer sent bytes.
  EXPECT_EQ(client.ReadAll(), "");
}

TEST_F(TCPSocketTest, AnEventStillQueuedForAnEarlierConnectionIsDropped) {
  const int port = client.Port;
  client.Port = 0;
  client.Connect();  // queues an invalid-port error
  // Closed before the queued error is delivered; the error must then be dropped.
  client.Close();
  deliverQueuedEvents();
  EXPECT_TRUE(client.events.empty());

  // With port 0 still set, this Connect queues the invalid-port error again, then connectClient
  // connects with the real port; the error from this earlier Connect must not appear.
  client.Connect();  // queues it again
  client.Port = port;
  ASSERT_NE(connectClient(), nullptr);
  deliverQueuedEvents();
  EXPECT_EQ(client.events, (Events{"Connected"}));
  EXPECT_EQ(client.LastErrorCode(), Code::NoError);
}

TEST_F(TCPSocketTest, AHandlerMayDestroyItsSocket) {
  auto owned = std::make_unique<RecordingSocket>();
  owned->Address = "127.0.0.1";
  owned->Port = server.serverPort();
  // Resetting the owner destroys the socket while its own Event_DataAvailable is running; the test
  // expects nothing further to be delivered to it once the remaining queued events run.
  owned->afterDataAvailable = [&owned] { owned.reset(); };
  owned->Connect();
  ASSERT_TRUE(eventually([this] { return server.hasPendingConnections(); }));
  QTcpSocket* peer = server.nextPendingConnection();

  peer->write("answer");
  peer->disconnectFromHost();
  ASSERT_TRUE(eventually([&owned] { return owned == nullptr; }));
  deliverQueuedEvents();
}

TEST_F(TCPSocketTest, MisuseIsReportedFromTheEventLoopWithItsCode) {
  struct Case {
    const char* name;
    std::function<void(RecordingSocket&)> misuse;
    int code;
  };
  const std::vector<Case> cases = {
      {"port 0", [](RecordingSocket& s) { s.Port = 0, s.Connect(); }, Code::InvalidPortError},
      {"port above 65535", [](RecordingSocket& s) { s.Port = 65536, s.Connect(); }, Code::InvalidPortError},
      {"write while unconnected", [](RecordingSocket& s) { s.Write("lost?"); }, Code::InvalidStateError},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    RecordingSocket socket;
    socket.Address = "127.0.0.1";
    each.misuse(socket);
    // The error must come from the event loop, not from inside the call, so nothing is recorded
    // before deliverQueuedEvents.
    EXPECT_TRUE(socket.events.empty()) << "raised inside the call";
    deliverQueuedEvents();
    EXPECT_EQ(socket.events, (Events{"Error " + std::to_string(each.code)}));
  }
}

}  // namespace
