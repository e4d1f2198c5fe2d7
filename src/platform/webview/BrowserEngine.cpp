/*
 * Installs a factory that gives each HTML viewer a WebEngine backend, after switching WebEngine's
 * sandbox off when running as root.
 */
#include "platform/webview/BrowserEngine.h"

#include "platform/webview/WebEngineBackend.h"

#include <unistd.h>
#include <cstdlib>
#include <memory>

namespace Platform {

void UseBrowserEngineForHTMLViewers() {
  // The final 0 keeps any value the environment already sets.
  if (::geteuid() == 0) ::setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
  SetHTMLViewerBackendFactory([](QWidget* parent, HTMLViewerListener& listener) {
    return std::make_unique<WebEngineBackend>(parent, listener);
  });
}

}  // namespace Platform
