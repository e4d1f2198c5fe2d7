// Reaching a window's control by the window's class name and the control's
// name, as the system's modules do when they read a setting or write a
// status line at the moment of use. A missing window or control is the
// framework's nil-object error, which the caller's handler catches.
#pragma once

#include "platform/ui/Window.h"
#include "platform/ui/WindowAccessors.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace Platform {

class NilObjectException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A registered window that is not live yet is built, as naming its class
// builds it.
inline Window& WindowNamed(std::string_view className) {
  if (Window* window = WindowOfClass(className)) return *window;
  throw NilObjectException("no window " + std::string(className));
}

template <class T>
T& ControlOf(std::string_view className, std::string_view controlName) {
  Window& window = WindowNamed(className);
  Control* control = window.ControlNamed(controlName);
  if (control == nullptr) throw NilObjectException("no control " + std::string(controlName) + " in " + std::string(className));
  return Window::OfKind<T>(*control, controlName);
}

}  // namespace Platform
