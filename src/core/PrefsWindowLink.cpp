#include "core/PrefsWindowLink.h"

#include "platform/ui/ControlLookup.h"

#include <utility>

namespace PrefsWindowLink {
namespace {

// Reached through a function, so a connection made while static objects
// are built finds it built.
Calls& connected() {
  static Calls calls;
  return calls;
}

const Calls& required() {
  const Calls& calls = connected();
  if (!calls.window || !calls.activatePrefs) throw Platform::NilObjectException("no window PrefsWindow");
  return calls;
}

}  // namespace

void Connect(Calls calls) { connected() = std::move(calls); }

Platform::Window& Window() { return required().window(); }

void ActivatePrefs() { required().activatePrefs(); }

}  // namespace PrefsWindowLink
