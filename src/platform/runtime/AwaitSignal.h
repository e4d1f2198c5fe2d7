// Waiting for a Qt signal from a thread: the thread parks and is made ready
// by the signal itself, so it costs nothing while it waits (a loop that
// yields until a flag changes would be resumed thousands of times).
#pragma once

#include "platform/runtime/Rendezvous.h"

#include <QObject>

namespace Platform {

// Returns once `sender` emits `signal`: true, or false when the sender was
// destroyed first. Outside threads it runs a nested event loop meanwhile.
template <typename Sender, typename Signal>
bool AwaitSignal(const Sender* sender, Signal signal) {
  Rendezvous rendezvous;
  bool emitted = false;
  {
    // Declared after the rendezvous, so its connections go first.
    QObject receiver;
    QObject::connect(sender, signal, &receiver, [&] {
      emitted = true;
      rendezvous.Notify();
    });
    QObject::connect(sender, &QObject::destroyed, &receiver, [&] { rendezvous.Notify(); });
    rendezvous.Wait();
  }
  return emitted;
}

}  // namespace Platform
