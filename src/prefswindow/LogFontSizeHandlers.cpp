// The text size of the main window's two logs, the Log list and the
// Refresh/Sync Log, chosen on the Miscellaneous tab. A choice applies at
// once, before and whether or not the user saves.
#include "mainwindow/MainWindow.h"
#include "prefswindow/PrefsWindow.h"

void PrefsWindow::FontSize10_Action() { SizeLogsWhenOn(FontSize10, 10); }
void PrefsWindow::FontSize11_Action() { SizeLogsWhenOn(FontSize11, 11); }
void PrefsWindow::FontSize12_Action() { SizeLogsWhenOn(FontSize12, 12); }

// The radio layer also runs the Action of the buttons it turns off; only
// the button turned on sizes the logs, so with none on they keep their size.
void PrefsWindow::SizeLogsWhenOn(const Platform::RadioButton& button, int points) {
  if (!button.Value()) return;
  MainWindow& mainWindow = MainWindow::instance();
  mainWindow.CodeField.SetTextSize(points);
  mainWindow.LogList.SetTextSize(points);
}
