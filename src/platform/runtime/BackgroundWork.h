// Work nobody waits for at the moment it is asked for (the emptying of a
// temporary folder): it runs on a worker OS thread, and the window's thread
// learns of its end through the event loop. Such work must touch no window
// or control: only the data it is given.
#pragma once

#include <QObject>

#include <functional>

namespace Platform {

// Starts `work`, which must not throw, on a worker OS thread and returns at
// once. Once it has returned, `ended` is called on the window's thread,
// unless `context` is gone by then. The program's end waits for work that
// is still running.
void RunInBackground(std::function<void()> work, QObject& context, std::function<void()> ended);

}  // namespace Platform
