// The outcome of a check as the user sees it, with the real main and
// Preferences windows offscreen, a version server inside the test and
// scripted dialogs: the window or message, the main window's display and
// the socket kept or dropped.
#include "VersionServerFixture.h"

#include "update/CheckForUpdate.h"
#include "update/VersionSocket.h"
#include "update/VersionWindow.h"

#include "core/GlobalThings.h"
#include "core/VersionSocketSlot.h"
#include "mainwindow/MainWindow.h"
#include "platform/runtime/ScopedDialogResponder.h"
#include "prefswindow/PrefsWindow.h"

#include <QCoreApplication>
#include <QTest>

namespace {

using VersionSocketSlot::vs;

class VersionSocketTest : public VersionCheckTest {
 protected:
  void SetUp() override {
    VersionCheckTest::SetUp();
    // Ties the update check to the main window before any check starts; the tests then read that
    // window's timers and status display.
    UpdateCheck::TakeMainWindowTimers(MainWindow::instance());
  }
  void TearDown() override {
    // Drops any socket a test kept, such as the lost-connection test's, before the windows are
    // deleted.
    vs.reset();
    if (VersionWindow::exists()) delete &VersionWindow::built();
    VersionCheckTest::TearDown();
  }

  // Starts a check as the menu (manual) or the launch timer does and waits
  // until it has ended.
  void Check(bool manual, const std::function<bool()>& ended) {
    GlobalThings::ManualUpdateCheck = manual;
    UpdateCheck::CheckForUpdate();
    // The end condition gets 20 s; the short wait after it lets events posted at the end still
    // run.
    ASSERT_TRUE(QTest::qWaitFor(ended, 20000));
    QTest::qWait(50);
  }
  // A check counts as done only once its flag is cleared and its socket has been dropped.
  static bool CheckDone() { return !GlobalThings::searchForUpdate && !vs; }
  std::vector<std::string> Messages() const {
    std::vector<std::string> messages;
    for (const auto& request : responder.Requests()) messages.push_back(request.message);
    return messages;
  }

  // Tests with several rows make their own responder, so each row reads only its own messages.
  Platform::ScopedDialogResponder responder;
};

}  // namespace

TEST_F(VersionSocketTest, ANewerVersionShowsTheWindowForBothKindsOfCheck) {
  for (bool manual : {true, false}) {
    SCOPED_TRACE(manual ? "manual" : "automatic");
    // The code 01008.019000 displays as 10.8.1, which is newer than the running 10.8. "&br;" in
    // the change text becomes "\r".
    server.answer = HttpAnswer(
        VersionPage("01008.019000", " X-HTVCP-LINK=https://www.velmorra.example/qm X-HTVCP-CHANGED=Faster&br;Smaller"));
    Check(manual, [] { return VersionWindow::exists() && VersionWindow::built().Visible(); });
    VersionWindow& window = VersionWindow::built();
    EXPECT_EQ(window.VersionText.Text(), "10.8.1");
    EXPECT_EQ(window.ErrorText.Text(), "https://www.velmorra.example/qm");
    EXPECT_EQ(window.NewLink, "https://www.velmorra.example/qm");
    EXPECT_TRUE(window.DownloadVers.Enabled());
    EXPECT_EQ(window.ChangeField.Text(), "Faster\rSmaller");
    EXPECT_EQ(MainWindow::instance().CurrentProcessString.Text(), "");
    EXPECT_FALSE(vs) << "a completed check drops its socket";
    EXPECT_TRUE(Messages().empty());
    window.Close();
    // Close only schedules the deletion; running the deferred deletes removes the window, so the
    // next pass waits for a newly built one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(VersionSocketTest, AnUnsafeOrMissingLinkCountsAsNone) {
  // The javascript and file links fail the window's link test. The empty string leaves out the
  // link attribute altogether.
  for (const std::string link : {" X-HTVCP-LINK=javascript:alert(1)", " X-HTVCP-LINK=file:///etc/passwd", ""}) {
    SCOPED_TRACE(link);
    server.answer = HttpAnswer(VersionPage("10000.009000", link));
    Check(true, [] { return VersionWindow::exists() && VersionWindow::built().Visible(); });
    VersionWindow& window = VersionWindow::built();
    // The code 10000.009000 is newer than 10.8; the window shows it as "100".
    EXPECT_EQ(window.VersionText.Text(), "100");
    EXPECT_EQ(window.ErrorText.Text(), "Download link was not supplied.");
    EXPECT_TRUE(window.NewLink.empty());
    EXPECT_FALSE(window.DownloadVers.Enabled());
    EXPECT_EQ(window.DownloadVers.HelpTag(), "Currently disabled because no download link is available.");
    EXPECT_EQ(window.ChangeField.Text(), "Version changes were not supplied.");
    window.Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(VersionSocketTest, MessagesOnlyForTheCheckTheUserAskedFor) {
  struct Row {
    const char* name;
    std::string answer;
    bool manual;
    std::vector<std::string> messages;
  };
  // The code 01008.009000 is the running version 10.8, so no window opens. A page without a record
  // gives the "could not be found" message, and only when the check is manual.
  const Row rows[] = {
      {"same version, manual",
       HttpAnswer(VersionPage("01008.009000")),
       true,
       {"You have the latest version of Quillmere."}},
      {"same version, automatic", HttpAnswer(VersionPage("01008.009000")), false, {}},
      {"no record, manual", HttpAnswer("<html></html>"), true, {"Version information could not be found."}},
      {"no record, automatic", HttpAnswer("<html></html>"), false, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Platform::ScopedDialogResponder own;
    server.answer = row.answer;
    // These checks end on the cleared flag alone, with no window or socket state to wait for.
    Check(row.manual, [] { return !GlobalThings::searchForUpdate; });
    std::vector<std::string> messages;
    for (const auto& request : own.Requests()) messages.push_back(request.message);
    EXPECT_EQ(messages, row.messages);
    EXPECT_FALSE(VersionWindow::exists());
  }
}

// Never "up to date": the check failed, and why, in words; the main
// window is idle again, its status line empty.
TEST_F(VersionSocketTest, AFailedManualCheckSaysWhyInWords) {
  struct Row {
    const char* name;
    std::function<void(TestVersionServer&, PrefFileItem&)> arrange;
    std::string reason;
    // The server in the "no answer" row keeps the connection open and never replies, so the
    // shortened limit of 500 ms ends that row quickly.
    int attemptTimeLimit = HTVCPSocket::kAnswerTimeLimit;  // shortened for the server that never answers
  };
  // In this order: a row's server stays as the row left it.
  const Row rows[] = {
      {"closed before the whole answer",
       [](TestVersionServer& s, PrefFileItem&) {
         // The reply announces 100 bytes, sends 5 and closes, so the answer is cut short.
         s.respond = [](QTcpSocket& peer) {
           peer.write("HTTP/1.0 200 OK\r\nContent-Length: 100\r\n\r\nshort");
           peer.disconnectFromHost();
         };
       },
       "The server 127.0.0.1 closed the connection before it answered."},
      {"no answer", [](TestVersionServer& s, PrefFileItem&) { s.respond = [](QTcpSocket&) {}; },
       "The server 127.0.0.1 did not answer.", 500},
      {"refused", [](TestVersionServer& s, PrefFileItem&) { s.Stop(); },
       "The server 127.0.0.1 refused the connection."},
      {"no such server",
       [](TestVersionServer&, PrefFileItem& store) {
         // Names ending in ".invalid" never resolve. The server stays stopped from the row before,
         // but this host never reaches it anyway.
         store.writeItemString("Update Server", "Host", "nowhere.invalid");
       },
       "There is no server named nowhere.invalid."},
  };
  MainWindow& window = MainWindow::instance();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Platform::ScopedDialogResponder own;
    row.arrange(server, store);
    // The socket is made before the check so that its attempt limit is already set when the check
    // uses it.
    vs.reset(new VersionSocket);
    vs->AttemptTimeLimit = row.attemptTimeLimit;
    // A failed manual check ends with its dialog, so the wait is for the first request to the
    // responder.
    Check(true, [&] { return !own.Requests().empty(); });
    ASSERT_EQ(own.Requests().size(), 1u);
    EXPECT_EQ(own.Requests()[0].message, "The check for update failed.");
    EXPECT_EQ(own.Requests()[0].explanation, row.reason);
    EXPECT_EQ(own.Requests()[0].icon, Platform::DialogIcon::Caution);
    EXPECT_EQ(window.CurrentProcessString.Text(), "");
    // A maximum of 1 means the bar has stopped turning; while a dial-up check retries, the maximum
    // is 0.
    EXPECT_EQ(window.ProgressBar1.Maximum(), 1);
    EXPECT_FALSE(window.StopProcessButton.Enabled());
    EXPECT_FALSE(GlobalThings::searchForUpdate);
  }
}

// A server that takes the connection and never answers: Stop ends the
// check at once, without a message.
TEST_F(VersionSocketTest, StopEndsACheckThatGetsNoAnswer) {
  server.respond = [](QTcpSocket&) {};
  MainWindow& window = MainWindow::instance();
  GlobalThings::ManualUpdateCheck = true;
  UpdateCheck::CheckForUpdate();
  // The button is already enabled when CheckForUpdate returns, while the connection is still being
  // made.
  EXPECT_TRUE(window.StopProcessButton.Enabled()) << "while connecting";
  ASSERT_TRUE(QTest::qWaitFor([this] { return server.requests.size() == 1; }, 5000));
  // The short pause after the request arrives lets the socket reach its waiting-for-answer state
  // before Stop is pushed.
  QTest::qWait(50);
  ASSERT_TRUE(window.StopProcessButton.Enabled()) << "while waiting for the answer";
  window.StopProcessButton.Push();
  // Pushing Stop ends the check at once: the socket is dropped and the flag is cleared before Push
  // returns.
  EXPECT_FALSE(vs);
  EXPECT_FALSE(GlobalThings::searchForUpdate);
  EXPECT_FALSE(window.StopProcessButton.Enabled());
  // The pause gives a late message time to appear; none should.
  QTest::qWait(100);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(VersionSocketTest, AnAutomaticCheckThatCannotConnectStaysQuiet) {
  server.Stop();
  MainWindow& window = MainWindow::instance();
  // CheckDone is the end condition because a quiet failure shows no window and no message.
  Check(false, CheckDone);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(window.CurrentProcessString.Text(), "") << "no \"Aborted\" at launch";
  EXPECT_EQ(window.ProgressBar1.Maximum(), 1);
}

TEST_F(VersionSocketTest, AnAutomaticCheckThatLosesItsConnectionStaysQuiet) {
  server.respond = [](QTcpSocket& peer) {
    peer.write("HTTP/1.0 200 OK\r\nContent-Length: 100\r\n\r\nshort");
    peer.disconnectFromHost();
  };
  // After this failure the socket is kept with its error code set, unlike after a completed check,
  // so the test can read it afterwards.
  Check(false, [] { return vs && vs->LastErrorCode() != 0; });
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(MainWindow::instance().ProgressBar1.Maximum(), 1);
  EXPECT_FALSE(vs->IsConnected());
}

TEST_F(VersionSocketTest, ADialUpCheckRetriesUntilTheServerAnswers) {
  // Turning off the direct connection makes the check retry on Timer3 instead of failing on the
  // first refusal.
  PrefsWindow::instance().directConnect.SetValue(false);
  server.answer = HttpAnswer(VersionPage("01008.009000"));
  server.Stop();
  int refusals = 0;
  GlobalThings::ManualUpdateCheck = true;
  UpdateCheck::CheckForUpdate();
  ASSERT_TRUE(QTest::qWaitFor([] { return GlobalThings::getUpdateVers; }, 5000));
  MainWindow& window = MainWindow::instance();
  EXPECT_EQ(window.Timer3.Mode(), Platform::TimerMode::Multiple);
  EXPECT_EQ(window.Timer3.Period(), 5000);
  EXPECT_TRUE(window.StopProcessButton.Enabled());
  EXPECT_EQ(window.ProgressBar1.Maximum(), 0);
  ++refusals;
  // The next attempt is refused too; the one after it is answered.
  ASSERT_TRUE(QTest::qWaitFor([&] { return vs->LastErrorCode() == 0; }, 7000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return vs->LastErrorCode() != 0; }, 2000));
  ++refusals;
  // Reopening the same port lets the third attempt reach the server.
  server.Listen();
  ASSERT_TRUE(QTest::qWaitFor([] { return !GlobalThings::getUpdateVers; }, 7000));
  EXPECT_EQ(refusals, 2);
  EXPECT_EQ(window.Timer3.Mode(), Platform::TimerMode::Off);
  EXPECT_EQ(Messages(), (std::vector<std::string>{"You have the latest version of Quillmere."}));
  // Refused attempts never reach the server, so only the attempt that was answered left a request.
  EXPECT_EQ(server.requests.size(), 1u);
}

TEST_F(VersionSocketTest, AnActiveRunKeepsTheMainWindowsDisplay) {
  // A run is marked as under way, with its own status text and bar range; the check must not reset
  // either.
  GlobalThings::IsProcessing = true;
  MainWindow& window = MainWindow::instance();
  window.CurrentProcessString.SetText("Optimizing");
  window.ProgressBar1.SetMaximum(40);
  server.answer = HttpAnswer("<html></html>");
  Check(false, [] { return !GlobalThings::searchForUpdate; });
  EXPECT_EQ(window.CurrentProcessString.Text(), "Optimizing");
  EXPECT_EQ(window.ProgressBar1.Maximum(), 40);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(VersionSocketTest, AManualCheckReturnsTheMainWindowToIdleHoweverItEnds) {
  struct Row {
    const char* name;
    bool serverUp;
    std::string answer;
    std::string status;
  };
  const Row rows[] = {
      {"up to date", true, HttpAnswer(VersionPage("01008.009000")), ""},
      {"no record", true, HttpAnswer("<html></html>"), ""},
      {"server unreachable", false, "", ""},
  };
  MainWindow& window = MainWindow::instance();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Platform::ScopedDialogResponder own;
    if (row.serverUp) {
      server.answer = row.answer;
    } else {
      // In the unreachable row the server is stopped, so its answer is never sent.
      server.Stop();
    }
    GlobalThings::ManualUpdateCheck = true;
    UpdateCheck::CheckForUpdate();
    // The status text is set before CheckForUpdate returns.
    EXPECT_EQ(window.CurrentProcessString.Text(), "Checking for update");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !own.Requests().empty(); }, 20000));
    QTest::qWait(50);
    EXPECT_EQ(window.ProgressBar1.Maximum(), 1) << "the bar stops turning";
    EXPECT_FALSE(window.StopProcessButton.Enabled());
    // Whatever the outcome, the label goes back to "Status:" and the status text is cleared.
    EXPECT_EQ(window.CurrentProcess.Text(), "Status:");
    EXPECT_EQ(window.CurrentProcessString.Text(), row.status);
    EXPECT_FALSE(GlobalThings::searchForUpdate);
  }
}
