// Documents the desktop opens with the program are collected and run
// together once they stop arriving; the main window is hidden by Close
// Main Window or its close box and comes back by Open Main Window, by a
// command that needs it, or when the program is activated with a web
// folder configured and the wizard not showing.
#include "AppFixture.h"

#include "core/Menu.h"
#include "platform/runtime/ScopedDialogResponder.h"
#include "platform/ui/MenuCommands.h"
#include "update/CheckForUpdate.h"

#include <QKeySequence>
#include <QMainWindow>
#include <QTest>

#include <string>
#include <utility>
#include <vector>

namespace {

class DesktopDocuments : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    GlobalThings::droppedItems.clear();
    // Stands in for the run, which takes the collection whole.
    MainWindow& window = MainWindow::built();
    window.Timer1.SetAction([this, &window] {
      runs.push_back(std::exchange(GlobalThings::droppedItems, {}));
      window.Timer1.SetMode(Platform::TimerMode::Off);
    });
  }

  void TearDown() override {
    GlobalThings::droppedItems.clear();
    GlobalThings::thisWebFolderPath.clear();
    GlobalThings::MainWindowClosed = false;
    AppFixture::TearDown();
  }

  std::vector<std::vector<std::string>> runs;
};

}  // namespace

TEST_F(DesktopDocuments, DocumentsArrivingTogetherAreRunOnceAsOneCollection) {
  for (const char* path : {"/web/index.html", "/web/a,b.html", "/web/css/"}) {
    app->Event_OpenDocument(path);
    QTest::qWait(150);
  }
  EXPECT_TRUE(runs.empty()) << "each document starts the half second again";
  EXPECT_EQ(GlobalThings::droppedItems, (std::vector<std::string>{"/web/index.html", "/web/a,b.html", "/web/css/"}));
  EXPECT_EQ(MainWindow::built().Timer1.Mode(), Platform::TimerMode::Single);
  EXPECT_EQ(MainWindow::built().Timer1.Period(), 500);

  QTest::qWait(700);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0], (std::vector<std::string>{"/web/index.html", "/web/a,b.html", "/web/css/"}));

  app->Event_OpenDocument("/web/index.html");
  app->Event_OpenDocument("/web/index.html");
  QTest::qWait(700);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[1], (std::vector<std::string>{"/web/index.html", "/web/index.html"}));
}

TEST_F(DesktopDocuments, ActivationShowsAClosedMainWindowOnlyWithAWebFolderAndNoWizard) {
  struct Case {
    const char* name;
    const char* webFolderPath;
    bool wizard, shown, closedBefore;
    bool shownAfter, closedAfter;
  } const cases[] = {
      {"closed by the user", "/home/me/site/", false, false, true, true, false},
      {"wizard showing", "/home/me/site/", true, false, true, false, true},
      {"no web folder", "", false, false, true, false, true},
      {"already shown", "/home/me/site/", false, true, true, true, true},
  };
  for (const Case& c : cases) {
    MainWindow& window = MainWindow::built();
    GlobalThings::thisWebFolderPath = c.webFolderPath;
    GlobalThings::WelcomeVisible = c.wizard;
    c.shown ? window.Show() : window.Hide();
    GlobalThings::MainWindowVisible = c.shown;
    GlobalThings::MainWindowClosed = c.closedBefore;

    app->Event_Activate();
    EXPECT_EQ(window.Visible(), c.shownAfter) << c.name;
    EXPECT_EQ(GlobalThings::MainWindowVisible, c.shownAfter) << c.name;
    EXPECT_EQ(GlobalThings::MainWindowClosed, c.closedAfter) << c.name;
  }
}

TEST_F(DesktopDocuments, ControlWHidesTheMainWindowAndOpenMainWindowShowsItWithoutAWebFolder) {
  MainWindow& window = MainWindow::built();
  GlobalThings::thisWebFolderPath = "/home/me/site/";
  window.Show();
  GlobalThings::MainWindowVisible = true;

  Platform::ScopedDialogResponder dialogs;
  EXPECT_TRUE(Platform::MenuCommands::HandleShortcut(window, QKeySequence("Ctrl+W")));
  EXPECT_FALSE(window.Visible());
  EXPECT_FALSE(GlobalThings::MainWindowVisible);
  EXPECT_TRUE(GlobalThings::MainWindowClosed);
  EXPECT_TRUE(MainWindow::exists()) << "closing only hides it";
  // The first hiding ever tells how the window comes back, also when no
  // window is left to type Ctrl+O in.
  ASSERT_EQ(dialogs.Requests().size(), 1u);
  EXPECT_EQ(dialogs.Requests()[0].message, "The main window will be hidden; Quillmere keeps running.");
  EXPECT_NE(dialogs.Requests()[0].explanation.find("start Quillmere again"), std::string::npos);

  app->Event_Activate();
  EXPECT_TRUE(window.Visible());
  EXPECT_FALSE(GlobalThings::MainWindowClosed);

  GlobalThings::thisWebFolderPath.clear();
  app->_FileCloseMainWindow_Action();
  EXPECT_EQ(dialogs.Requests().size(), 1u) << "told once";
  EXPECT_TRUE(Platform::MenuCommands::HandleShortcut(window, QKeySequence("Ctrl+O")));
  EXPECT_TRUE(window.Visible());
  EXPECT_TRUE(GlobalThings::MainWindowVisible);
  EXPECT_FALSE(GlobalThings::MainWindowClosed);

  // The window manager's close box hides it as Close Main Window does.
  window.QtWindow()->close();
  EXPECT_FALSE(window.Visible());
  EXPECT_FALSE(GlobalThings::MainWindowVisible);
  EXPECT_TRUE(GlobalThings::MainWindowClosed);
}

// A command that shows the hidden main window marks it shown, so the File
// menu offers Close Main Window again.
TEST_F(DesktopDocuments, CheckForUpdateShowsAHiddenMainWindowAsShown) {
  MainWindow& window = MainWindow::built();
  PrefsWindow::instance().directConnect.SetValue(false);  // nothing to reach
  GlobalThings::ManualUpdateCheck = false;
  window.Hide();
  GlobalThings::MainWindowVisible = false;
  GlobalThings::MainWindowClosed = true;

  UpdateCheck::CheckForUpdate();
  App::vs.reset();
  EXPECT_TRUE(window.Visible());
  EXPECT_TRUE(GlobalThings::MainWindowVisible);
  EXPECT_FALSE(GlobalThings::MainWindowClosed);
  Platform::MenuCommands::RunEnablingPass(window);
  EXPECT_FALSE(Menu::instance().Item("FileOpenMainWindow").Enabled());
  EXPECT_TRUE(Menu::instance().Item("FileCloseMainWindow").Enabled());
}
