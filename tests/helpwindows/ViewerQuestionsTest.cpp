// What the viewers ask and tell: the HTML viewer's load-error message, its
// once-only new-window question and its three-button Help question, the
// "Use Safari" answer that hands the page to the browser, and the image
// viewer's Help question, whose Escape key quits.
#include "ViewerFixture.h"

#include "platform/runtime/Application.h"

#include <QTest>

#include <vector>

using namespace Platform;
using Strings = std::vector<std::string>;

namespace {

// The scripted dialogs match answers by the whole message, so these texts must equal the window's
// own, with \r as the line break, as the fixture sets brk.
const char* const kNewWindowQuestion =
    "HTML Viewer does not support subwindows.\rIf you want to open a subwindow, you should select the option to "
    "view a web page in Safari. You can change the viewer setting under the Miscellenaous tab in Preferences. Do you "
    "want to do this now?";
const char* const kBrowserHelp =
    "If the web page did not load in the HTML Viewer or if it is displayed off center, a restart of Quillmere will "
    "help.\r\rIf such an error occurs too often, you may prefer to view your optimized pages in Safari. You can "
    "change the viewer setting under the Miscellaneous tab in Preferences. Do you want to do this now or would you "
    "rather quit and restart Quillmere?";
const char* const kImageHelp =
    "If the image did not load in the Image Viewer or if it is displayed off center, a restart of Quillmere will "
    "help. Do you want to quit now?";

// An application whose quit the test sees and refuses, so that nothing closes.
class QuitWatch {
 public:
  // The handler counts each quit and returns false, so the quit is refused and the windows stay.
  QuitWatch() {
    application_.AddQuitHandler([this] {
      ++asked;
      return false;
    });
  }
  // Waits for up to 1000 ms while the event loop runs, because the quit may only arrive through a
  // posted event.
  bool WaitForQuit() {
    return QTest::qWaitFor([this] { return asked > 0; }, 1000);
  }
  int asked = 0;

 private:
  // Built before the constructor body runs, so the handler is added to this application; it ends
  // with the QuitWatch.
  Application application_;
};

class ViewerQuestionsTest : public ViewerFixture {
 protected:
  // Records the view operation and the setting it found.
  void RecordViewPage() {
    // Reads the setting when the view runs, so a true value shows that the answer switched it on
    // before viewing.
    BrowserWindow::ViewPage = [this] {
      viewsWithBrowserSetting.push_back(PrefsWindow::built().ViewPageInBrowser.Value());
    };
  }
  std::vector<bool> viewsWithBrowserSetting;
};

}  // namespace

TEST_F(ViewerQuestionsTest, EveryLoadErrorIsTold) {
  BrowserWindow& window = BrowserWindow::instance();
  window.Show();
  // Two identical failures give two dialogs, so this message has no once-only rule.
  Browser().Engine().LoadFailed(-6, "net::ERR_FILE_NOT_FOUND");
  Browser().Engine().LoadFailed(-6, "net::ERR_FILE_NOT_FOUND");
  ASSERT_EQ(dialogs.Requests().size(), 2u);
  for (const DialogRequest& request : dialogs.Requests()) {
    EXPECT_EQ(request.message,
              "An unexpected error prevented the web page from being loaded in the HTML Viewer. A restart of "
              "Quillmere will help.");
    EXPECT_EQ(request.explanation,
              "If this error occurs too often, you may select your browser for viewing web pages. See the "
              "Miscellaneous tab in Preferences.");
    EXPECT_EQ(request.buttons, Strings{"OK"});
    EXPECT_EQ(request.icon, DialogIcon::Caution);
  }
  EXPECT_TRUE(window.Visible());
}

TEST_F(ViewerQuestionsTest, APageAskingForWindowsIsAskedAboutOnceThenRefusedInSilence) {
  RecordViewPage();
  BrowserWindow& window = BrowserWindow::instance();
  window.Show();
  // The answer is registered before the question comes; three requests must still give one dialog,
  // after which Message1Shown keeps the viewer silent.
  dialogs.Answer(kNewWindowQuestion, "Cancel");
  for (int request = 0; request < 3; ++request) Browser().Engine().NewWindowRequested("file:///site/popup.html");

  ASSERT_EQ(dialogs.Requests().size(), 1u);
  const DialogRequest& question = dialogs.Requests()[0];
  EXPECT_EQ(question.message, kNewWindowQuestion);
  EXPECT_EQ(question.explanation, "This message is only shown once.");
  EXPECT_EQ(question.buttons, (Strings{"Cancel", "Use Safari"}));
  EXPECT_EQ(question.icon, DialogIcon::Caution);
  EXPECT_TRUE(window.Message1Shown);
  EXPECT_TRUE(window.Visible());
  // Cancel never reaches the view operation.
  EXPECT_TRUE(viewsWithBrowserSetting.empty());
}

// Both questions' "Use Safari": the setting goes on, the view operation
// opens the selected row in the browser, and the window is closed for good.
TEST_F(ViewerQuestionsTest, UseSafariSwitchesTheSettingViewsAgainAndClosesTheWindow) {
  struct Case {
    const char* name;
    const char* question;
    std::function<void(BrowserWindow&)> ask;
  };
  const Case cases[] = {
      {"new window", kNewWindowQuestion,
       [this](BrowserWindow&) { Browser().Engine().NewWindowRequested("file:///site/popup.html"); }},
      {"help", kBrowserHelp, [](BrowserWindow& window) { window.HelpButton.Push(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts with the setting off and no recorded views, so the expected single true can
    // only come from this case's answer.
    viewsWithBrowserSetting.clear();
    RecordViewPage();
    PrefsWindow::instance().ViewPageInBrowser.SetValue(false);
    BrowserWindow& window = BrowserWindow::instance();
    window.Show();
    dialogs.Answer(c.question, "Use Safari");
    c.ask(window);

    EXPECT_EQ(viewsWithBrowserSetting, std::vector<bool>{true});
    EXPECT_TRUE(PrefsWindow::built().ViewPageInBrowser.Value());
    EXPECT_TRUE(window.IsClosed());
    EXPECT_FALSE(window.Visible());
    EXPECT_FALSE(GlobalThings::ExtraCancelButton);
    EXPECT_FALSE(GlobalThings::isQuitting);
    // Processing the deferred deletion removes the closed window, so the next case builds a fresh
    // one with a fresh fake engine, which Browser() finds as the last built.
    DeleteClosedWindows();
    EXPECT_FALSE(BrowserWindow::exists());
  }
}

TEST_F(ViewerQuestionsTest, HTMLViewerHelpOffersSafariCancelAndQuit) {
  {
    dialogs.Answer(kBrowserHelp, "Cancel");
    BrowserWindow& window = BrowserWindow::instance();
    window.HelpButton.Push();
    ASSERT_EQ(dialogs.Requests().size(), 1u);
    const DialogRequest& question = dialogs.Requests()[0];
    EXPECT_EQ(question.explanation,
              "If you use FileVault, viewing with Safari will not work. In that case you should quit.\rSorry for "
              "this inconvenience. In a later version of Quillmere this issue may be resolved.");
    EXPECT_EQ(question.buttons, (Strings{"Quit", "Cancel", "Use Safari"}));
    // defaultButton and cancelButton are indices into buttons.
    EXPECT_EQ(question.buttons[static_cast<size_t>(question.defaultButton)], "Use Safari");
    EXPECT_EQ(question.buttons[static_cast<size_t>(question.cancelButton)], "Cancel");
    EXPECT_EQ(question.icon, DialogIcon::Caution);
    EXPECT_FALSE(GlobalThings::ExtraCancelButton);
    EXPECT_FALSE(GlobalThings::isQuitting);
    EXPECT_FALSE(window.IsClosed());
  }
  {
    // This scope's QuitWatch sees and refuses the quit that "Quit" starts, after isQuitting has
    // been set.
    QuitWatch quit;
    dialogs.Answer(kBrowserHelp, "Quit");
    BrowserWindow::instance().HelpButton.Push();
    EXPECT_TRUE(GlobalThings::isQuitting);
    EXPECT_FALSE(GlobalThings::ExtraCancelButton);
    EXPECT_TRUE(quit.WaitForQuit());
  }
}

TEST_F(ViewerQuestionsTest, ImageViewerHelpDoesNothingOnReturnAndQuitsOnEscape) {
  ImageWindow& window = ImageWindow::instance();
  {
    // A responder of its own for this block; its requests are checked here, and Cancel, the
    // default button, is the answer Return would give.
    ScopedDialogResponder pressReturn;
    pressReturn.Answer(kImageHelp, "Cancel");
    window.HelpButton.Push();
    ASSERT_EQ(pressReturn.Requests().size(), 1u);
    const DialogRequest& question = pressReturn.Requests()[0];
    EXPECT_EQ(question.message, kImageHelp);
    EXPECT_EQ(question.explanation,
              "Sorry for this inconvenience. In a later version of Quillmere this issue may be resolved.");
    EXPECT_EQ(question.buttons.size(), 2u);
    EXPECT_EQ(question.buttons[static_cast<size_t>(question.defaultButton)], "Cancel");
    // Quit is the cancel button here, so whatever cancels the dialog, such as Escape, quits.
    EXPECT_EQ(question.buttons[static_cast<size_t>(question.cancelButton)], "Quit");
    EXPECT_EQ(question.icon, DialogIcon::Caution);
  }
  EXPECT_FALSE(GlobalThings::isQuitting);
  // The responder's unanswered dialogs get their cancel button: Escape.
  {
    QuitWatch quit;
    // No responder in this block answers the message, so it gets the cancel button, Quit, which
    // sets isQuitting and asks the application to quit.
    window.HelpButton.Push();
    EXPECT_TRUE(GlobalThings::isQuitting);
    EXPECT_TRUE(quit.WaitForQuit());
  }
}
