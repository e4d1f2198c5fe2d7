// Documents the desktop opens with the program, and the main window's
// visibility. Documents are collected and run together once they stop
// arriving for half a second (the main window's Timer1); closing the main
// window only hides it, and activating the program or the Open Main Window
// command shows it again.
#include "app/App.h"

#include "core/GlobalThings.h"
#include "mainwindow/MainWindow.h"
#include "platform/text/Strings.h"

namespace {

constexpr int kDocumentsSettlePeriod = 500;

}  // namespace

// Every document arms the timer again, so documents that arrive together
// go into one run. The same path may stand in the collection twice.
void App::Event_OpenDocument(const std::string& path) {
  GlobalThings::droppedItems.push_back(path);
  MainWindow& window = MainWindow::instance();
  window.Timer1.SetPeriod(kDocumentsSettlePeriod);
  window.Timer1.SetMode(Platform::TimerMode::Single);
}

// A main window the user closed comes back whenever the program is
// activated, unless there is no web folder yet or the wizard is showing.
void App::Event_Activate() {
  if (MainWindow::instance().Visible()) return;
  if (Platform::InStrB(GlobalThings::thisWebFolderPath, GlobalThings::sep) == 0) return;
  if (GlobalThings::WelcomeVisible) return;
  MainWindow::instance().ShowAndMarkShown();
}

bool App::_FileOpenMainWindow_Action() {
  MainWindow::instance().ShowAndMarkShown();
  return false;
}

bool App::_FileCloseMainWindow_Action() {
  MainWindow::instance().HideAtUsersRequest();
  return false;
}
