// Reaching a window's control by the window's class name and the control's
// name, as the system's modules do when they read a setting or write a
// status line at the moment of use. A missing window or control is the
// framework's nil-object error, which the caller's handler catches.
#pragma once

#include "platform/ui/Window.h"
#include "platform/ui/WindowAccessors.h"

#include <cstdint>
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
  if (control == nullptr)
    throw NilObjectException("no control " + std::string(controlName) + " in " + std::string(className));
  return Window::OfKind<T>(*control, controlName);
}

// The same look-up for a caller that reaches one control again and again
// (a setting read for every page, the status line): the control found is
// kept until a window is built, closed, destroyed or brought to the front,
// after which the next use looks it up again. Controls are never removed
// from a live window, so a kept control stays valid until then. Like every
// control, it is used on the interface's thread only.
template <class T>
class NamedControl {
 public:
  NamedControl(std::string_view className, std::string_view controlName)
      : className_(className), controlName_(controlName) {}

  T& Get() const {
    const std::uint64_t generation = Window::RosterGeneration();
    if (control_ == nullptr || generation_ != generation) {
      control_ = &ControlOf<T>(className_, controlName_);
      generation_ = generation;
    }
    return *control_;
  }

 private:
  std::string className_, controlName_;
  mutable T* control_ = nullptr;
  mutable std::uint64_t generation_ = 0;
};

}  // namespace Platform
