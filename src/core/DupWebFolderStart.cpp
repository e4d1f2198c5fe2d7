#include "core/DupWebFolderStart.h"

#include <utility>

namespace DupWebFolderStart {
namespace {

// Reached through a function, so an installation made while static objects
// are built finds it built.
std::function<bool()>& installed() {
  static std::function<bool()> start;
  return start;
}

}  // namespace

void Install(std::function<bool()> start) { installed() = std::move(start); }

bool Installed() { return static_cast<bool>(installed()); }

bool Start() {
  const std::function<bool()>& start = installed();
  return start ? start() : false;
}

}  // namespace DupWebFolderStart
