// The one way code waits for something that happens later on the event
// loop: a thread parks until Notify, and code outside threads runs a nested
// event loop until then. Nothing polls.
#pragma once

#include <QEventLoop>

namespace Platform {

class Fiber;

class Rendezvous {
 public:
  enum class Interruption { Allowed, Deferred };

  // Returns once Notify has been called (at once if it already was). With
  // Interruption::Allowed a thread killed meanwhile unwinds from here; with
  // Deferred it waits on and unwinds only afterwards, for waits whose
  // counterpart still uses its stack.
  void Wait(Interruption interruption = Interruption::Allowed);
  void Notify();

 private:
  bool notified_ = false;
  Fiber* waitingThread_ = nullptr;
  QEventLoop* waitingLoop_ = nullptr;
};

}  // namespace Platform
