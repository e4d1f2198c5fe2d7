// The client against a version server inside the test: the request it
// sends, when it reads the answer, and how a broken or silent server ends.
#include "VersionServerFixture.h"

#include "update/HTVCPSocket.h"
#include "update/VersionServer.h"

#include "core/GlobalThings.h"
#include "platform/net/SocketErrorCodes.h"
#include "platform/runtime/ScopedDialogResponder.h"

#include <QTest>

#include <string>
#include <vector>

namespace {

namespace Code = Platform::SocketErrorCode;
using Events = std::vector<std::string>;

// Records each callback as a string, so a test can compare the whole sequence of events at once.
class RecordingClient : public HTVCPSocket {
 public:
  Events events;
  void Start() { checkVersion("Quillmere OSX", "Velmorra Software", "01008.009000", "/htvcp.htm"); }
  // The first callback is "isConnected", so any other last event means the check has finished.
  bool Ended() const { return !events.empty() && events.back() != "isConnected"; }

 protected:
  void isConnected() override { events.push_back("isConnected"); }
  void CheckComplete(const std::string& result) override { events.push_back("CheckComplete " + result); }
  void CheckError() override { events.push_back("CheckError"); }
  void CheckUnreadable() override { events.push_back("CheckUnreadable"); }
  void SocketError() override { events.push_back("SocketError " + std::to_string(LastErrorCode())); }
};

class HTVCPSocketTest : public VersionCheckTest {
 protected:
  void SetUp() override {
    VersionCheckTest::SetUp();
    // Both flags are set so that tests can see a whole answer clear searchForUpdate and see
    // failures leave it set.
    GlobalThings::ManualUpdateCheck = true;
    GlobalThings::searchForUpdate = true;
  }
  RecordingClient client;
};

}  // namespace

TEST_F(HTVCPSocketTest, SendsTheRequestAndParsesAnAnswerInPiecesOnceWhole) {
  const std::string answer = HttpAnswer(VersionPage("01008.019000", " X-HTVCP-LINK=https://www.velmorra.example/qm"));
  // Three pieces that end one byte before the end of the answer: bytes 0–19, 20–79, then 80 up to
  // size−2. The last byte is held back.
  const std::vector<std::string> pieces = {answer.substr(0, 20), answer.substr(20, 60),
                                           answer.substr(80, answer.size() - 81)};
  QTcpSocket* peer = nullptr;
  // Keeps the server's socket so the test can write the answer itself, piece by piece.
  server.respond = [&peer](QTcpSocket& p) { peer = &p; };
  client.Start();
  ASSERT_TRUE(eventually([&] { return peer != nullptr; }));
  EXPECT_EQ(server.requests, (Events{"GET /htvcp.htm HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n"}));
  EXPECT_EQ(client.Address, "127.0.0.1");

  for (const std::string& piece : pieces) {
    peer->write(piece.data(), static_cast<qint64>(piece.size()));
    // Waits until each piece has reached the client's buffer before sending the next one.
    ASSERT_TRUE(eventually(
        [&] { return client.socketBuffer.size() == answer.size() - 1 || client.socketBuffer.ends_with(piece); }));
  }
  // The extra wait gives a read that came too early time to show up as an event.
  QTest::qWait(100);
  EXPECT_EQ(client.events, (Events{"isConnected"})) << "one byte short still waits";
  EXPECT_TRUE(GlobalThings::searchForUpdate);

  // The withheld last byte completes the announced length, and only this ends the check.
  peer->write(answer.substr(answer.size() - 1).c_str(), 1);
  ASSERT_TRUE(eventually([&] { return client.Ended(); }));
  QTest::qWait(100);
  EXPECT_EQ(client.events, (Events{"isConnected", "CheckComplete 1\r10.8.1\rhttps://www.velmorra.example/qm"}));
  EXPECT_FALSE(GlobalThings::searchForUpdate);
  EXPECT_FALSE(client.IsConnected());
}

TEST_F(HTVCPSocketTest, EndsEachKindOfAnswerWithItsEvent) {
  struct Row {
    const char* name;
    std::string answer;
    std::string event;
  };
  // A large body yields CheckError, not a separate event. A non-200 status is parsed like any
  // other answer and fails only because no record is found.
  const Row rows[] = {
      {"same version", HttpAnswer(VersionPage("01008.009000")), "CheckComplete 0"},
      {"no Content-Length: read at the empty line", "HTTP/1.0 200 OK\r\n\r\n" + VersionPage("01008.019000"),
       "CheckComplete 1\r10.8.1"},
      {"no record", HttpAnswer("<html></html>"), "CheckError"},
      {"an error status is read like any answer", "HTTP/1.0 404 Not Found\r\n\r\nmissing", "CheckError"},
      {"2 MiB", HttpAnswer(std::string(2 * 1024 * 1024, 'x')), "CheckError"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    client.events.clear();
    server.answer = row.answer;
    client.Start();
    ASSERT_TRUE(eventually([&] { return client.Ended(); }));
    QTest::qWait(50);
    EXPECT_EQ(client.events, (Events{"isConnected", row.event}));
    EXPECT_FALSE(client.IsConnected());
  }
}

TEST_F(HTVCPSocketTest, AnAnswerWithUnbalancedTagsShowsItsMessageAndEndsUnread) {
  Platform::ScopedDialogResponder responder;
  server.answer = HttpAnswer("<<" + VersionPage("01008.019000"));
  client.Start();
  ASSERT_TRUE(eventually([&] { return client.Ended(); }));
  EXPECT_EQ(client.events, (Events{"isConnected", "CheckUnreadable"}));
  // The unbalanced answer shows exactly one caution message.
  ASSERT_EQ(responder.Requests().size(), 1u);
  EXPECT_EQ(responder.Requests()[0].message, "An unexpected error occurred while trying to check for update.");
  EXPECT_EQ(responder.Requests()[0].icon, Platform::DialogIcon::Caution);
}

TEST_F(HTVCPSocketTest, AFailedConnectionIsAnErrorWithItsCode) {
  struct Row {
    const char* name;
    std::function<void()> arrange;
    int code;
  };
  // The rows run in order and share the server: the first stops it and the second starts it
  // listening again. In the third, the server accepts the connection but never writes, and that
  // ends as ConnectTimedOut once AttemptTimeLimit has passed.
  const Row rows[] = {
      {"refused", [this] { server.Stop(); }, Code::ConnectionRefused},
      {"closed before the answer is whole",
       [this] {
         server.Listen();
         server.respond = [](QTcpSocket& peer) {
           peer.write("HTTP/1.0 200 OK\r\nContent-Length: 100\r\n\r\nshort");
           peer.disconnectFromHost();
         };
       },
       Code::LostConnection},
      {"never answers",
       [this] {
         server.respond = [](QTcpSocket&) {};
         client.AttemptTimeLimit = 300;
       },
       Code::ConnectTimedOut},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    client.events.clear();
    row.arrange();
    client.Start();
    ASSERT_TRUE(eventually([&] { return client.Ended(); }));
    // Only the last event is checked, because isConnected may or may not come first, depending on
    // the row.
    EXPECT_EQ(client.events.back(), "SocketError " + std::to_string(row.code));
    EXPECT_TRUE(GlobalThings::searchForUpdate) << "only a whole answer ends the search";
  }
}

TEST_F(HTVCPSocketTest, TheServerComesFromTheSettingsWithTheMakersAsDefault) {
  struct Row {
    const char* host;
    const char* port;
    std::string expectedHost;
    int expectedPort;
  };
  // A port of 0, 65536 or a non-number falls back to 80; 65535 is kept. An empty host and port
  // give the default server.
  const Row rows[] = {
      {"127.0.0.1", "8080", "127.0.0.1", 8080}, {"", "", "www.qm.example", 80},
      {"127.0.0.1", "0", "127.0.0.1", 80},      {"127.0.0.1", "65536", "127.0.0.1", 80},
      {"127.0.0.1", "port", "127.0.0.1", 80},   {"127.0.0.1", "65535", "127.0.0.1", 65535},
  };
  for (const Row& row : rows) {
    store.writeItemString("Update Server", "Host", row.host);
    store.writeItemString("Update Server", "Port", row.port);
    EXPECT_EQ(VersionServer::Host(), row.expectedHost) << row.host << " " << row.port;
    EXPECT_EQ(VersionServer::Port(), row.expectedPort) << row.host << " " << row.port;
  }
  // With no preferences store at all, both values fall back to the defaults.
  GlobalThings::AppPrefs = nullptr;
  EXPECT_EQ(VersionServer::Host(), "www.qm.example");
  EXPECT_EQ(VersionServer::Port(), 80);
}
