// Quillmere's entry point: starts the Qt application under the program's
// name and runs its event loop until the program is asked to quit.
#include "platform/runtime/TerminationSignals.h"
#include "platform/webview/BrowserEngine.h"

#include <QApplication>

int main(int argc, char** argv) {
  Platform::UseBrowserEngineForHTMLViewers();
  QApplication application(argc, argv);
  QApplication::setApplicationName("Quillmere");
  QApplication::setOrganizationName("Quillmere");
  Platform::QuitOnTerminationSignals();
  return QApplication::exec();
}
