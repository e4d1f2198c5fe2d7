/*
 * Runs a version server inside the test and prepares each check. The server listens on localhost;
 * the first Listen takes a port the system picks, and later calls reopen that same port. Each
 * connection collects its bytes until they end with an empty line, then stores the request in
 * `requests` and hands the socket to `respond`. HttpAnswer and VersionPage build the replies.
 * SetUp points the preferences store at the server and installs it, and TearDown clears the shared
 * flags and deletes the windows a check built.
 */
#include "VersionServerFixture.h"

#include "core/GlobalThings.h"
#include "mainwindow/MainWindow.h"
#include "prefswindow/PrefsWindow.h"

#include <QHostAddress>
#include <QTest>

TestVersionServer::TestVersionServer() {
  // By default the reply is the whole `answer`, then the connection closes; an empty `answer` just
  // closes it.
  respond = [this](QTcpSocket& peer) {
    peer.write(answer.data(), static_cast<qint64>(answer.size()));
    peer.disconnectFromHost();
  };
  Listen();
  QObject::connect(&server_, &QTcpServer::newConnection, [this] { Accept(); });
}

void TestVersionServer::Listen() {
  // `port_` is 0 on the first call, so the system picks a port. Storing that port means a Listen
  // after Stop reopens the same port, which keeps the Port written into the store valid.
  EXPECT_TRUE(server_.listen(QHostAddress::LocalHost, static_cast<quint16>(port_)));
  port_ = server_.serverPort();
}

void TestVersionServer::Accept() {
  while (QTcpSocket* peer = server_.nextPendingConnection()) {
    // Each connection gets its own buffer, and the readyRead lambda keeps it alive through the
    // shared pointer.
    auto received = std::make_shared<std::string>();
    QObject::connect(peer, &QTcpSocket::readyRead, peer, [this, peer, received] {
      const QByteArray bytes = peer->readAll();
      received->append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
      // The test runs on the whole buffer, so an empty line split across two reads still completes
      // the request.
      if (received->ends_with("\r\n\r\n")) {
        requests.push_back(*received);
        respond(*peer);
      }
    });
  }
}

// The announced length is the body's byte count; for example, a body of "abc" gives
// "Content-Length: 3".
std::string HttpAnswer(const std::string& body) {
  return "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
         body;
}

std::string VersionPage(const std::string& version, const std::string& more) {
  return "<html><head><meta X-HTVCP-OBJECT=Quillmere+OSX X-HTVCP-AUTHOR=Velmorra+Software X-HTVCP-VERSION=" + version +
         more + "></head><body>Versions</body></html>";
}

void VersionCheckTest::SetUp() {
  GlobalThings::brk = "\r";
  GlobalThings::thisVersionNumber = "10.8";
  store.writeItemString("Update Server", "Host", "127.0.0.1");
  // `server` is built with the fixture, before SetUp runs, so its port is already known here and
  // is written as text.
  store.writeItemString("Update Server", "Port", std::to_string(server.Port()));
  GlobalThings::AppPrefs = &store;
}

void VersionCheckTest::TearDown() {
  GlobalThings::AppPrefs = nullptr;
  GlobalThings::ManualUpdateCheck = false;
  GlobalThings::searchForUpdate = false;
  GlobalThings::getUpdateVers = false;
  GlobalThings::IsProcessing = false;
  // Deleting these windows means the next test's instance() starts from fresh ones.
  if (MainWindow::exists()) delete &MainWindow::built();
  if (PrefsWindow::exists()) delete &PrefsWindow::built();
  GlobalThings::MainWindowVisible = false;
}

bool VersionCheckTest::eventually(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 5000); }
