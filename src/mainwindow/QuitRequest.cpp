/*
 * Sets the quit flag, then asks the running application, if there is one, to quit.
 */
#include "mainwindow/QuitRequest.h"

#include "core/GlobalThings.h"
#include "platform/runtime/Application.h"

namespace MainWindowQuit {

void RequestQuit() {
  GlobalThings::isQuitting = true;
  // With no application instance, only the flag is set and nothing quits.
  if (Platform::Application* application = Platform::Application::Instance()) application->Quit();
}

}  // namespace MainWindowQuit
