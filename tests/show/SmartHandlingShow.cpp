// The main window with Smart Handling on beside the Preferences window on
// its Smart Handling tab in the Since mode, with yesterday as the date,
// until Save or Cancel is pressed.
#include "PrefsWindowFixture.h"

#include "mainwindow/MainWindow.h"

#include <QEventLoop>

using SmartHandlingOnScreen = PrefsWindowFixture;

TEST_F(SmartHandlingOnScreen, StaysUpUntilSaveOrCancel) {
  MainWindow& main = MainWindow::instance();
  PrefsWindow& prefs = PrefsWindow::instance();
  main.SmartHandlingOn.SetValue(true);
  prefs.SmartHandlingDefaults();
  prefs.DateDefined.SetValue(true);
  prefs.TabPanel1.SetValue(2);
  main.Show();
  prefs.Show();
  // Side by side: the Preferences window opens over the main window.
  prefs.SetLeft(10);
  prefs.SetTop(40);
  main.SetLeft(prefs.Left() + prefs.Width() + 20);
  main.SetTop(40);
  QEventLoop loop;
  prefs.SavePrefButton.Action = [&] { loop.quit(); };
  prefs.CancelPrefButton.Action = [&] { loop.quit(); };
  loop.exec();
  main.Close();
}
