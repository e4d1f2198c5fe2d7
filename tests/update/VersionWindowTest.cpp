// The new-version window: its layout as it opens, which links it accepts,
// the help tag of its disabled button, and what its two buttons do.
#include "update/VersionWindow.h"

#include "UrlCatcher.h"

#include "core/GlobalThings.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/ScopedDialogResponder.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QTest>

namespace {

// The question the download button asks; the responder matches it by this exact text.
const char* const kQuitQuestion = "Quillmere will now quit because it's going to be replaced by a newer version.";

class VersionWindowTest : public ::testing::Test {
 protected:
  void TearDown() override {
    if (VersionWindow::exists()) delete &VersionWindow::built();
    // Resets the quit flag, which the OK path sets, so later tests start with it cleared.
    GlobalThings::isQuitting = false;
  }
};

}  // namespace

TEST_F(VersionWindowTest, OpensWithItsLayout) {
  VersionWindow& window = VersionWindow::instance();
  EXPECT_EQ(window.Title(), "New Version Available");
  EXPECT_EQ(window.Width(), 375);
  EXPECT_EQ(window.Height(), 450);
  EXPECT_FALSE(window.Resizable());
  EXPECT_FALSE(window.Visible());
  EXPECT_TRUE(window.DownloadVers.IsDefault());
  EXPECT_TRUE(window.CancelVers.IsCancel());
  EXPECT_EQ(window.StaticText1.Text(),
            "There is a newer version of Quillmere.\r\rIt is highly recommended that you keep updated.");
  // The casts give the initializer list a single pointer type for the three differently typed
  // controls.
  for (Platform::Control* control :
       {static_cast<Platform::Control*>(&window.StaticText1), static_cast<Platform::Control*>(&window.VersionText),
        static_cast<Platform::Control*>(&window.ChangeField)})
    EXPECT_EQ(control->TextSize(), 13) << control->Name();
  EXPECT_EQ(window.ErrorText.TextSize(), 10);
  EXPECT_TRUE(window.NewLink.empty());
}

TEST_F(VersionWindowTest, AcceptsOnlyHttpAndHttpsLinksWithAHost) {
  struct Row {
    const char* link;
    bool accepted;
  };
  // The scheme is matched without regard to case. A link needs an http or https scheme followed by
  // a host, so an empty host, a relative path or a leading character fails.
  const Row rows[] = {
      {"https://www.velmorra.example/download/qm.dmg", true},
      {"http://www.velmorra.example/", true},
      {"HTTPS://WWW.VELMORRA.EXAMPLE/qm", true},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"ftp://www.velmorra.example/qm", false},
      {"https:///no-host", false},
      {"https:relative", false},
      {"/download/qm.dmg", false},
      {"-https://www.velmorra.example/", false},
      {"", false},
  };
  for (const Row& row : rows) EXPECT_EQ(VersionWindow::IsDownloadLink(row.link), row.accepted) << row.link;
}

TEST_F(VersionWindowTest, TheDisabledDownloadButtonExplainsItself) {
  VersionWindow& window = VersionWindow::instance();
  window.DownloadVers.SetEnabled(false);
  // Calls the hover handler directly; the tag it sets follows the button's enabled state at that
  // moment.
  window.DownloadVers_MouseEnter();
  EXPECT_EQ(window.DownloadVers.HelpTag(), "Currently disabled because no download link is available.");
  window.DownloadVers.SetEnabled(true);
  window.DownloadVers_MouseEnter();
  EXPECT_EQ(window.DownloadVers.HelpTag(), "");
}

TEST_F(VersionWindowTest, CloseAndCancelDiscardTheWindow) {
  {
    // The reference is kept inside the block because the window is deleted right after it.
    VersionWindow& window = VersionWindow::instance();
    window.NewLink = "https://www.velmorra.example/qm";
    window.DownloadVers.SetEnabled(false);
    window.Show();
    window.CancelVers.Push();
    EXPECT_TRUE(window.IsClosed());
  }
  // Runs the deferred delete that Cancel scheduled, so no window exists afterwards.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_FALSE(VersionWindow::exists());

  Platform::ScopedDialogResponder responder;
  responder.Answer(kQuitQuestion, "Cancel");
  // A newly built window has an enabled button and no link; nothing carries over from the deleted
  // one.
  VersionWindow& fresh = VersionWindow::instance();
  EXPECT_TRUE(fresh.DownloadVers.Enabled());
  EXPECT_TRUE(fresh.NewLink.empty());
  fresh.Show();
  // Even with no link, the button asks the quit question. Answering Cancel closes the window and
  // leaves the quit flag cleared.
  fresh.DownloadVers.Push();
  EXPECT_TRUE(fresh.IsClosed()) << "Cancel in the question closes the whole window";
  EXPECT_FALSE(GlobalThings::isQuitting);
}

TEST_F(VersionWindowTest, OkOpensTheLinkAndAsksToQuit) {
  // An application object is needed for the quit handler to be registered.
  Platform::Application application;
  bool quitAsked = false;
  application.AddQuitHandler([&] {
    quitAsked = true;
    return false;  // the test keeps running
  });
  // Records, in `opened`, each https URL the window opens.
  TestSupport::UrlCatcher browser("https");
  Platform::ScopedDialogResponder responder;
  responder.Answer(kQuitQuestion, "OK");

  VersionWindow& window = VersionWindow::instance();
  window.NewLink = "https://www.velmorra.example/qm?a=1";
  window.Show();
  // Answering OK opens the link with its query intact, sets the quit flag and hides the window
  // without closing it.
  window.DownloadVers.Push();
  ASSERT_EQ(responder.Requests().size(), 1u);
  EXPECT_EQ(responder.Requests()[0].icon, Platform::DialogIcon::Note);
  EXPECT_EQ(browser.opened, (std::vector<QString>{"https://www.velmorra.example/qm?a=1"}));
  EXPECT_TRUE(GlobalThings::isQuitting);
  EXPECT_FALSE(window.Visible());
  EXPECT_FALSE(window.IsClosed()) << "hidden, not closed";
  // The quit request comes later, from the event loop, so the test waits for it.
  EXPECT_TRUE(QTest::qWaitFor([&] { return quitAsked; }, 5000));
}
