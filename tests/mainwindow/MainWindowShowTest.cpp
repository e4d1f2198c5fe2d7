// Shows the main window on the real display when QUILLMERE_SHOW_MAINWINDOW
// is set, until the window is closed, so that it can be looked at and
// photographed (for example under Xvfb). Skipped otherwise.
#include "MainWindowFixture.h"

#include <QEventLoop>

using MainWindowOnScreen = FreshMainWindow;

TEST_F(MainWindowOnScreen, StaysUpUntilClosedWhenAsked) {
  if (qEnvironmentVariableIsEmpty("QUILLMERE_SHOW_MAINWINDOW")) GTEST_SKIP() << "set QUILLMERE_SHOW_MAINWINDOW to look";
  MainWindow& window = MainWindow::instance();
  QEventLoop loop;
  QObject::connect(&window, &QObject::destroyed, &loop, &QEventLoop::quit);
  window.Show();
  loop.exec();
}
