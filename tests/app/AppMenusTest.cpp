// The application's enabling rules over the states the program can be in,
// and the Quit command from every window and from the desktop.
#include "AppFixture.h"

#include "core/Menu.h"
#include "platform/ui/ApplicationMenus.h"
#include "platform/ui/MenuCommands.h"

#include <QTest>
#include <QTimer>

#include <functional>

#include <string>

namespace {

// The enabled items of the application's menus, in bar order.
std::string EnabledApplicationItems() {
  std::string enabled;
  for (const char* name : {"FileOpenMainWindow", "FileCloseMainWindow", "FilePrintManual", "FileQuit", "AppleAboutQM",
                           "AppleCheckforUpdate", "HelpQuickStart", "HelpShowManual", "HelpCustomerSupport"}) {
    if (Menu::instance().Item(name).Enabled()) enabled += std::string(enabled.empty() ? "" : " ") + name;
  }
  return enabled;
}

struct EnablingCase {
  const char* state;
  bool wizard, processing, mainShown, prefsShown;
  const char* enabled;
};

const EnablingCase kEnablingCases[] = {
    {"wizard shown", true, false, false, false, "FileQuit"},
    {"idle, main window shown", false, false, true, false,
     "FileCloseMainWindow FilePrintManual FileQuit AppleAboutQM AppleCheckforUpdate HelpQuickStart HelpShowManual "
     "HelpCustomerSupport"},
    {"during a run", false, true, true, false,
     "FileCloseMainWindow FileQuit AppleAboutQM HelpQuickStart HelpShowManual HelpCustomerSupport"},
    {"main and Preferences windows shown", false, false, true, true,
     "FilePrintManual FileQuit AppleAboutQM AppleCheckforUpdate HelpQuickStart HelpShowManual HelpCustomerSupport"},
    {"main window hidden", false, false, false, false,
     "FileOpenMainWindow FilePrintManual FileQuit AppleAboutQM AppleCheckforUpdate HelpQuickStart HelpShowManual "
     "HelpCustomerSupport"},
    {"main window hidden, Preferences shown, a run", false, true, false, true,
     "FileOpenMainWindow FileQuit AppleAboutQM HelpQuickStart HelpShowManual HelpCustomerSupport"},
};

}  // namespace

using AppMenus = AppFixture;

TEST_F(AppMenus, EnableTheApplicationsItemsByState) {
  for (const EnablingCase& row : kEnablingCases) {
    SCOPED_TRACE(row.state);
    GlobalThings::WelcomeVisible = row.wizard;
    GlobalThings::IsProcessing = row.processing;
    GlobalThings::MainWindowVisible = row.mainShown;
    if (row.prefsShown) {
      PrefsWindow::built().Show();
    } else if (PrefsWindow::exists()) {
      PrefsWindow::built().Hide();
    }
    Platform::MenuCommands::RunEnablingPass(MainWindow::built());
    EXPECT_EQ(EnabledApplicationItems(), row.enabled);
  }
}

TEST_F(AppMenus, ItemsOfTheMainWindowAreLeftToItsRules) {
  GlobalThings::MainWindowVisible = true;
  const auto names = {"FilePurgeLog",
                      "FileSaveCurrentLog",
                      "ConfigureChooseNewWebFolder",
                      "ConfigureResetPreferencesFile",
                      "ExtraSynchronizeDuplicateWebFolder",
                      "ExtraOptions"};
  for (const char* name : names) Menu::instance().Item(name).SetEnabled(false);
  Platform::ApplicationMenus::RunEnableMenuItems();
  for (const char* name : names) EXPECT_FALSE(Menu::instance().Item(name).Enabled()) << name;
}

// Runs the event loop, doing `action` once it runs; the answer is the exit
// code, or -1 when the program did not quit within five seconds. The guard
// ends with the run: left armed, it would end the event loops of a later
// test in the same process.
int RunUntilQuit(App& app, const std::function<void()>& action) {
  QTimer::singleShot(0, action);
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
  guard.start(5000);
  return app.Run({});
}

TEST_F(AppMenus, ControlQInThePreferencesWindowQuitsThroughEveryWindow) {
  const int exitCode = RunUntilQuit(*app, [] {
    // Opened and activated as the Preferences button shows it, so that no
    // setting counts as changed.
    PrefsWindow& prefs = PrefsWindow::built();
    prefs.Open();
    prefs.ActivatePrefs();
    prefs.Show();
    QTest::keyClick(prefs.QtContent(), Qt::Key_Q, Qt::ControlModifier);
  });
  EXPECT_EQ(exitCode, 0);
  EXPECT_TRUE(GlobalThings::isQuitting);
  // Closed for the quit, as the main window was.
  EXPECT_FALSE(PrefsWindow::exists());
  EXPECT_FALSE(MainWindow::exists());
}

TEST_F(AppMenus, TheDesktopsRequestToEndIsTheQuitCommand) {
  const int exitCode = RunUntilQuit(*app, [] { Platform::MenuCommands::ChooseQuit(); });
  EXPECT_EQ(exitCode, 0);
  EXPECT_TRUE(GlobalThings::isQuitting);
  EXPECT_FALSE(MainWindow::exists());
}
