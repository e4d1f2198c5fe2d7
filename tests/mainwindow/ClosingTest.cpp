// The main window's close request: a quit while work is under way asks
// first, a quit writes the window's preferences unless told not to and
// stops the worker, and a close while the program is not quitting only
// hides the window. And its Activate event.
#include "WorkFixture.h"

#include "platform/runtime/Application.h"

#include <QCoreApplication>

#include <string>

namespace {

// The window built under the application, so that its quit reaches it.
class MainWindowClosing : public WorkFixture {
 protected:
  bool OpensMainWindowAtSetUp() const override { return false; }
  void SetUp() override {
    WorkFixture::SetUp();
    main->Open();
  }

  std::string PrefsFile() const { return tree().Contents("home/config/Quillmere Preferences"); }
  bool PrefsFileExists() const { return tree().Item("home/config/Quillmere Preferences")->Exists(); }
};

constexpr const char* kBusyQuestion = "Do you really want to quit while the program is busy?";

TEST_F(MainWindowClosing, AQuitWhileBusyAsksAndDontQuitKeepsTheWorkGoing) {
  struct Case {
    const char* answer;
    bool dontWritePrefs;
    // Expected:
    bool refused, prefsWritten;
  };
  const Case cases[] = {
      {"Don't Quit", false, true, false},
      {"Quit", false, false, true},
      {"Quit", true, false, false},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    store().getText("Quillmere Preferences");
    main->DontWritePrefs = c.dontWritePrefs;
    GlobalThings::IsProcessing = true;
    GlobalThings::isQuitting = true;
    dialogs().Answer(kBusyQuestion, c.answer);

    EXPECT_EQ(main->Event_CancelClose(true), c.refused) << c.answer;

    ASSERT_EQ(dialogs().Requests().size(), 1u) << c.answer;
    const auto& asked = dialogs().Requests()[0];
    EXPECT_EQ(asked.explanation, "");
    EXPECT_EQ(asked.icon, Platform::DialogIcon::Caution);
    EXPECT_EQ(asked.buttons, (std::vector<std::string>{"Don't Quit", "Quit"}));
    EXPECT_EQ(GlobalThings::isQuitting, !c.refused) << c.answer;
    EXPECT_EQ(GlobalThings::IsProcessing, c.refused) << c.answer;
    EXPECT_EQ(main->StopButtonPressed, !c.refused) << c.answer;
    // An allowed close hides the window afterwards.
    if (c.refused) {
      EXPECT_TRUE(main->Visible());
    }
    EXPECT_EQ(GlobalThings::MainWindowVisible, c.refused) << c.answer;
    EXPECT_EQ(GlobalThings::MainWindowClosed, !c.refused) << c.answer;
    EXPECT_EQ(PrefsFileExists() && PrefsFile().find("[General Preferences]") != std::string::npos, c.prefsWritten)
        << c.answer;
  }
}

// Through the application's quit, as the Quit command takes it: "Don't
// Quit" cancels the quit and the program keeps running.
TEST_F(MainWindowClosing, DontQuitCancelsTheApplicationsQuit) {
  GlobalThings::IsProcessing = true;
  dialogs().Answer(kBusyQuestion, "Don't Quit");
  GlobalThings::isQuitting = true;
  Platform::Application::Instance()->Quit();
  QCoreApplication::processEvents();
  EXPECT_EQ(dialogs().Requests().size(), 1u);
  EXPECT_FALSE(main->IsClosed());
  EXPECT_TRUE(main->Visible());
  EXPECT_FALSE(GlobalThings::isQuitting);
}

TEST_F(MainWindowClosing, AnIdleQuitAsksNothingAndClosesThePreferencesWindow) {
  store().getText("Quillmere Preferences");
  GlobalThings::PrefsWindowVisible = true;
  GlobalThings::isQuitting = true;
  EXPECT_FALSE(main->Event_CancelClose(true));
  EXPECT_TRUE(dialogs().Requests().empty());
  EXPECT_TRUE(prefs->IsClosed());
  EXPECT_NE(PrefsFile().find("WindowWidth=635"), std::string::npos);
  EXPECT_TRUE(main->StopButtonPressed);
}

// The close box, Close Main Window and the like: the window hides and
// keeps everything, and the program is not quitting.
TEST_F(MainWindowClosing, ACloseWhileNotQuittingOnlyHides) {
  main->LogList.AddRow("site/index.html");
  GlobalThings::IsProcessing = true;
  EXPECT_FALSE(main->Close());
  EXPECT_FALSE(main->IsClosed());
  EXPECT_FALSE(main->Visible());
  EXPECT_FALSE(GlobalThings::MainWindowVisible);
  EXPECT_TRUE(GlobalThings::MainWindowClosed);
  EXPECT_TRUE(GlobalThings::IsProcessing);
  EXPECT_FALSE(main->StopButtonPressed);
  EXPECT_EQ(main->LogList.ListCount(), 1);
  EXPECT_TRUE(dialogs().Requests().empty());
  EXPECT_FALSE(tree().Item("home/config/Quillmere Preferences")->Exists());
}

TEST_F(MainWindowClosing, ActivationHidesDuringAQuitAndBringsThePreferencesBack) {
  main->HideButton.SetCaption("Hide/Show");
  main->HideButton.SetEnabled(true);
  GlobalThings::PrefsWindowVisible = true;
  main->Event_Activate();
  EXPECT_FALSE(main->HideButton.Enabled());
  EXPECT_TRUE(prefs->Visible());
  EXPECT_TRUE(main->Visible());

  GlobalThings::ResetPrefs = true;
  main->Event_Activate();
  EXPECT_FALSE(main->Visible());
}

}  // namespace
