// One program per preferences file: the first launch takes the lock and
// listens; a later launch (a real second process) hands its documents over
// and ends; what is not a well-formed request from this user changes
// nothing; a lock whose holder died is taken over.
#include "TemporaryTree.h"
#include "WaitUntil.h"
#include "platform/runtime/HandOverMessage.h"
#include "platform/runtime/SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <QLocalSocket>
#include <QProcess>
#include <QStringList>

#include <string>
#include <vector>

using Platform::SingleInstance;

namespace {

class SingleInstanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = tree.PathOf("private");
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
  }

  // Runs a later launch to its end, serving the first one meanwhile.
  int LaterLaunch(const std::vector<std::string>& documents, const std::string& identity = "prefs") {
    QStringList arguments = {QString::fromStdString(folder), QString::fromStdString(identity)};
    for (const std::string& document : documents) arguments << QString::fromStdString(document);
    QProcess launch;
    launch.start(HAND_OVER_CLIENT, arguments);
    EXPECT_TRUE(launch.waitForStarted(10000));
    EXPECT_TRUE(WaitUntil([&] { return launch.state() == QProcess::NotRunning; }));
    return launch.exitStatus() == QProcess::NormalExit ? launch.exitCode() : -1;
  }

  TestSupport::TemporaryTree tree;
  std::string folder;
  std::vector<std::vector<std::string>> requests;
};

}  // namespace

TEST_F(SingleInstanceTest, ALaterLaunchHandsItsDocumentsOverInOrderAndEnds) {
  SingleInstance first(folder, "prefs");
  ASSERT_EQ(first.ClaimOrHandOver({}), SingleInstance::Claim::First);
  first.SetRequestHandler([this](const std::vector<std::string>& documents) { requests.push_back(documents); });

  EXPECT_EQ(LaterLaunch({"/web/a,b.html", "/web/css/x.css"}), 0);
  ASSERT_TRUE(WaitUntil([&] { return requests.size() == 1; }));
  EXPECT_EQ(requests[0], (std::vector<std::string>{"/web/a,b.html", "/web/css/x.css"}));

  // Without documents it only asks for the program to be activated.
  EXPECT_EQ(LaterLaunch({}), 0);
  ASSERT_TRUE(WaitUntil([&] { return requests.size() == 2; }));
  EXPECT_TRUE(requests[1].empty());

  // Other preferences are another program: that launch is the first there.
  EXPECT_EQ(LaterLaunch({"/web/a.html"}, "other prefs"), 3);

  struct stat socketStatus {};
  ASSERT_EQ(lstat(first.SocketPath().c_str(), &socketStatus), 0);
  EXPECT_TRUE(S_ISSOCK(socketStatus.st_mode));
  EXPECT_EQ(socketStatus.st_uid, getuid());
}

TEST_F(SingleInstanceTest, RequestsThatAreNotWellFormedAreDroppedUnanswered) {
  SingleInstance first(folder, "prefs");
  ASSERT_EQ(first.ClaimOrHandOver({}), SingleInstance::Claim::First);
  first.SetRequestHandler([this](const std::vector<std::string>& documents) { requests.push_back(documents); });
  for (const std::string& bytes :
       {std::string("GET / HTTP/1.0\r\n\r\n"), Platform::HandOverMessage::Encode({"relative/a.html"}),
        Platform::HandOverMessage::Encode({"/a.html"}) + "trailing"}) {
    QLocalSocket socket;
    socket.connectToServer(QString::fromStdString(first.SocketPath()));
    ASSERT_TRUE(socket.waitForConnected(5000));
    socket.write(bytes.data(), static_cast<qint64>(bytes.size()));
    ASSERT_TRUE(WaitUntil([&] { return socket.state() == QLocalSocket::UnconnectedState; }));
    EXPECT_EQ(socket.bytesAvailable(), 0);
  }
  // A well-formed one after them is still served.
  EXPECT_EQ(LaterLaunch({"/web/index.html"}), 0);
  ASSERT_TRUE(WaitUntil([&] { return !requests.empty(); }));
  EXPECT_EQ(requests, (std::vector<std::vector<std::string>>{{"/web/index.html"}}));
}

TEST_F(SingleInstanceTest, ALockWhoseHolderDiedIsTakenOver) {
  QProcess holder;
  holder.start(HAND_OVER_CLIENT, {"--hold", QString::fromStdString(folder), "prefs"});
  ASSERT_TRUE(holder.waitForStarted(10000));
  SingleInstance next(folder, "prefs");
  ASSERT_TRUE(WaitUntil([&] { return access(next.SocketPath().c_str(), F_OK) == 0; }));
  holder.kill();
  ASSERT_TRUE(holder.waitForFinished(10000));
  ASSERT_EQ(access(next.SocketPath().c_str(), F_OK), 0) << "a killed program leaves its socket file";

  ASSERT_EQ(next.ClaimOrHandOver({}), SingleInstance::Claim::First);
  next.SetRequestHandler([this](const std::vector<std::string>& documents) { requests.push_back(documents); });
  EXPECT_EQ(LaterLaunch({"/web/index.html"}), 0);
  EXPECT_TRUE(WaitUntil([&] { return requests.size() == 1; }));
}

TEST_F(SingleInstanceTest, AHolderThatDoesNotAnswerIsReported) {
  SingleInstance later(folder, "prefs");
  const int lock = open(later.LockPath().c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_GE(lock, 0);
  ASSERT_EQ(flock(lock, LOCK_EX | LOCK_NB), 0);
  EXPECT_EQ(later.ClaimOrHandOver({"/web/a.html"}, std::chrono::milliseconds(300)), SingleInstance::Claim::NoAnswer);
  close(lock);
}
