#include "platform/ui/WindowAccessors.h"

#include <QCoreApplication>
#include <QThread>

#include <map>

namespace Platform {

namespace {

std::map<std::string, WindowAccessor, std::less<>>& Accessors() {
  static std::map<std::string, WindowAccessor, std::less<>> accessors;
  return accessors;
}

}  // namespace

void RegisterWindowAccessor(std::string className, WindowAccessor accessor) {
  Accessors()[std::move(className)] = std::move(accessor);
}

bool HasWindowAccessor(std::string_view className) { return Accessors().contains(className); }

Window* WindowOfClass(std::string_view className) {
  if (Window* live = Window::Named(className)) return live;
  // Windows are built on the interface's thread only; a worker that names a
  // window nobody built gets none.
  const QCoreApplication* application = QCoreApplication::instance();
  if (application == nullptr || QThread::currentThread() != application->thread()) return nullptr;
  auto found = Accessors().find(className);
  return found != Accessors().end() ? &found->second() : nullptr;
}

}  // namespace Platform
