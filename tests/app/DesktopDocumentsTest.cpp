// Documents the desktop opens with the program are collected and run
// together once they stop arriving; the main window is hidden by Close
// Main Window and comes back by Open Main Window or when the program is
// activated with a web folder configured and the wizard not showing.
#include "AppFixture.h"

#include "platform/ui/MenuCommands.h"

#include <QKeySequence>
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

  EXPECT_TRUE(Platform::MenuCommands::HandleShortcut(window, QKeySequence("Ctrl+W")));
  EXPECT_FALSE(window.Visible());
  EXPECT_FALSE(GlobalThings::MainWindowVisible);
  EXPECT_TRUE(GlobalThings::MainWindowClosed);
  EXPECT_TRUE(MainWindow::exists()) << "closing only hides it";

  app->Event_Activate();
  EXPECT_TRUE(window.Visible());
  EXPECT_FALSE(GlobalThings::MainWindowClosed);

  GlobalThings::thisWebFolderPath.clear();
  app->_FileCloseMainWindow_Action();
  EXPECT_TRUE(Platform::MenuCommands::HandleShortcut(window, QKeySequence("Ctrl+O")));
  EXPECT_TRUE(window.Visible());
  EXPECT_TRUE(GlobalThings::MainWindowVisible);
  EXPECT_FALSE(GlobalThings::MainWindowClosed);
}
