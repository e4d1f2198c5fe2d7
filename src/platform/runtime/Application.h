// The base of the program's application object. It delivers the
// application's events in the order the program relies on: Open first,
// before any window's Open; then the documents the desktop asked to open
// (on Linux, the command-line arguments), one OpenDocument each; Activate
// whenever the program becomes the active one. Quitting goes through the
// windows' close handlers, any of which can cancel it; closing the last
// window on screen does not quit.
#pragma once

#include <QObject>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Platform {

class Application {
 public:
  // At most one exists; the QApplication must exist first.
  Application();
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  static Application* Instance();

  // Runs the event loop until the program quits and returns the exit
  // code. `documents` are absolute paths (DocumentsFromCommandLine). When
  // the loop ends, every thread still alive is unwound.
  int Run(const std::vector<std::string>& documents);

  // Asks the program to quit with `exitCode`. The request is carried out by
  // the event loop, never in the middle of the caller (which may be a
  // thread): every quit handler is asked in turn, and the first that
  // refuses cancels the quit.
  void Quit(int exitCode = 0);

  // A quit handler closes its window for the quit and returns true, or
  // returns false to keep the program running. The windows register theirs.
  int AddQuitHandler(std::function<bool()> closeForQuit);
  void RemoveQuitHandler(int handle);

  // Runs `windowOpen` once the application's Open has returned: at once if
  // it has. Windows created at start-up route their Open event through
  // here.
  void CallAfterOpen(std::function<void()> windowOpen);

  // A later launch's request: one OpenDocument per path, in order, then
  // Activate. A request that arrives before the application's Open has
  // returned waits for it and for the documents the program started with.
  void HandOver(const std::vector<std::string>& documents);

  // Lets pending events and the other threads run once. In a thread this
  // is a Yield.
  static void DoEvents();

 protected:
  virtual void Event_Open() {}
  virtual void Event_OpenDocument(const std::string& /*path*/) {}
  virtual void Event_Activate() {}

 private:
  void start(const std::vector<std::string>& documents);
  void deliver(const std::vector<std::string>& documents);
  void carryOutQuit();

  QObject eventContext_;
  bool opened_ = false;
  std::vector<std::function<void()>> pendingWindowOpens_;
  std::vector<std::vector<std::string>> pendingHandOvers_;
  std::map<int, std::function<bool()>> quitHandlers_;
  int nextQuitHandler_ = 1;
  bool quitPending_ = false;
  int exitCode_ = 0;
};

// The documents the desktop opened the program with: the command-line
// arguments after the program's own name, each made an absolute path, byte
// for byte; a folder's path ends in "/". Pass main's argc and argv after the QApplication has taken its
// own options out of them.
std::vector<std::string> DocumentsFromCommandLine(int argc, char** argv);

}  // namespace Platform
