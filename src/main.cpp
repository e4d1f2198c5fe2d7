// Quillmere's entry point: starts the program in the order its parts rely
// on and runs the event loop until the program quits.
#include "app/App.h"
#include "app/SingleLaunch.h"
#include "app/WindowRegistry.h"
#include "core/DupWebFolderStart.h"
#include "core/ProjectFileTypes.h"
#include "duplicate/DupWebFolderThread.h"
#include "helpwindows/HelpWindowOpeners.h"
#include "mainwindow/MainWindow.h"
#include "platform/runtime/MemoryReuse.h"
#include "platform/runtime/TerminationSignals.h"
#include "platform/ui/MenuCommands.h"
#include "platform/webview/BrowserEngine.h"
#include "prefswindow/PrefsWindow.h"
#include "update/CheckForUpdate.h"
#include "update/Welcome.h"

#include <QApplication>

int main(int argc, char** argv) {
  Platform::KeepFreedMemoryForReuse();
  Platform::UseBrowserEngineForHTMLViewers();
  QApplication application(argc, argv);
  QApplication::setApplicationName("Quillmere");
  QApplication::setOrganizationName("Quillmere");
  const std::vector<std::string> documents = Platform::DocumentsFromCommandLine(argc, argv);
  // A program already running on these preferences takes the documents.
  if (const std::optional<int> exitCode = SingleLaunch::HandOverToRunningProgram(documents)) return *exitCode;

  ProjectFileTypes::RegisterAll();
  WindowRegistry::RegisterAll();
  // The bar must be the application's before the first window is built.
  App app;
  app.AddMenuHandlers();
  // The windows below the help windows learn how to open them.
  HelpWindowOpeners::Connect();
  PrefsWindow::ConnectLink();
  // The main window and the wizard start operations on the duplicate web
  // folder through this.
  DupWebFolderThread::InstallStarter();
  // A run that makes a folder of the duplicate cleans beside it through this.
  DupWebFolderThread::InstallOrphanRemoval();
  Welcome::StartDupWebFolderThread = [] { return DupWebFolderStart::Start(); };
  // Built hidden; its Open waits for the application's Open.
  UpdateCheck::TakeMainWindowTimers(MainWindow::instance());
  // The desktop's request to end the program is the Quit command.
  Platform::QuitOnTerminationSignals([] { Platform::MenuCommands::ChooseQuit(); });
  SingleLaunch::ListenForLaterLaunches(app);
  return app.Run(documents);
}
