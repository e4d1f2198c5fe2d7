// The main window, until it is closed.
#include "MainWindowFixture.h"

#include <QEventLoop>

using MainWindowOnScreen = FreshMainWindow;

TEST_F(MainWindowOnScreen, StaysUpUntilClosed) {
  MainWindow& window = MainWindow::instance();
  QEventLoop loop;
  QObject::connect(&window, &QObject::destroyed, &loop, &QEventLoop::quit);
  window.Show();
  loop.exec();
}
