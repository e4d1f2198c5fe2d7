/*
 * Keeps one application-wide factory for browser engine backends; viewers made after an install
 * use it, and making one with none installed throws.
 */
#include "platform/ui/HTMLViewerBackend.h"

#include <stdexcept>
#include <utility>

namespace Platform {
namespace {

HTMLViewerBackendFactory& InstalledFactory() {
  // A function-local static is built on first use, so installing works before any viewer exists.
  static HTMLViewerBackendFactory factory;
  return factory;
}

}  // namespace

HTMLViewerBackendFactory SetHTMLViewerBackendFactory(HTMLViewerBackendFactory factory) {
  // Hands back the factory that was installed before.
  return std::exchange(InstalledFactory(), std::move(factory));
}

std::unique_ptr<HTMLViewerBackend> MakeHTMLViewerBackend(QWidget* parent, HTMLViewerListener& listener) {
  if (!InstalledFactory()) throw std::logic_error("no browser engine is installed for HTML viewers");
  return InstalledFactory()(parent, listener);
}

}  // namespace Platform
