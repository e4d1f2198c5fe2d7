/*
 * Keeps the one application object and runs its start-up in a fixed order. Run queues start on the
 * event loop and then blocks in exec. start raises Open, runs the window opens that CallAfterOpen
 * queued, raises OpenDocument for the start-up documents, delivers the queued hand-overs and only
 * then listens for activation. opened_ decides whether CallAfterOpen and HandOver act at once or
 * queue. Quit merges repeated requests into one queued carryOutQuit, which asks the handlers from
 * quitHandlers_ in turn.
 */
#include "platform/runtime/Application.h"

#include "platform/runtime/Scheduler.h"
#include "platform/runtime/Thread.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>

#include <filesystem>
#include <system_error>
#include <utility>

namespace Platform {
namespace {

// Set by the constructor; a destructor clears it only if it still points at that same object.
Application* theApplication = nullptr;

}  // namespace

Application::Application() {
  Q_ASSERT(QCoreApplication::instance() != nullptr);
  // The program runs on with no window on screen (its main window hidden),
  // so a message box closed then must not end it: only Quit does.
  QGuiApplication::setQuitOnLastWindowClosed(false);
  theApplication = this;
}

Application::~Application() {
  if (theApplication == this) theApplication = nullptr;
}

Application* Application::Instance() { return theApplication; }

int Application::Run(const std::vector<std::string>& documents) {
  // A zero-delay timer makes start the loop's first piece of work, so Event_Open already runs
  // inside exec.
  QTimer::singleShot(0, &eventContext_, [this, documents] { start(documents); });
  const int exitCode = QCoreApplication::exec();
  // Their windows are still there for the destructors on their stacks.
  for (Fiber* fiber : Scheduler::Instance().Living()) fiber->owner.Kill();
  return exitCode;
}

void Application::start(const std::vector<std::string>& documents) {
  Event_Open();
  opened_ = true;
  // std::exchange empties the queue before any call runs, and opened_ is already true, so a window
  // open that calls CallAfterOpen runs its callback at once.
  for (const std::function<void()>& windowOpen : std::exchange(pendingWindowOpens_, {})) windowOpen();
  for (const std::string& document : documents) Event_OpenDocument(document);
  // Hand-overs that came in during start-up follow the start-up documents, and each one ends with
  // its own Activate.
  for (const std::vector<std::string>& handedOver : std::exchange(pendingHandOvers_, {})) deliver(handedOver);
  // Connected last, so no Activate from a state change can come before Open and the start-up
  // documents.
  QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &eventContext_,
                   [this](Qt::ApplicationState state) {
                     if (state == Qt::ApplicationActive) Event_Activate();
                   });
}

void Application::HandOver(const std::vector<std::string>& documents) {
  if (opened_) {
    deliver(documents);
  } else {
    pendingHandOvers_.push_back(documents);
  }
}

void Application::deliver(const std::vector<std::string>& documents) {
  for (const std::string& document : documents) Event_OpenDocument(document);
  Event_Activate();
}

void Application::CallAfterOpen(std::function<void()> windowOpen) {
  if (opened_) {
    windowOpen();
  } else {
    pendingWindowOpens_.push_back(std::move(windowOpen));
  }
}

void Application::Quit(int exitCode) {
  exitCode_ = exitCode;
  // Returns the old flag, so a second Quit before the queued call runs only replaces the code:
  // Quit(1) then Quit(2) exits with 2.
  if (std::exchange(quitPending_, true)) return;
  QTimer::singleShot(0, &eventContext_, [this] { carryOutQuit(); });
}

void Application::carryOutQuit() {
  // Cleared first, so a Quit made during or after a refusal queues a fresh attempt.
  quitPending_ = false;
  // A copy: handlers may remove themselves as their windows close.
  const auto handlers = quitHandlers_;
  // The map is ordered by handle, so handlers are asked in the order they were added. A refusal
  // stops the quit, but the windows already closed stay closed.
  for (const auto& [handle, closeForQuit] : handlers) {
    if (!closeForQuit()) return;
  }
  QCoreApplication::exit(exitCode_);
}

int Application::AddQuitHandler(std::function<bool()> closeForQuit) {
  // Handles start at 1 and only grow, so none is handed out twice.
  const int handle = nextQuitHandler_++;
  quitHandlers_.emplace(handle, std::move(closeForQuit));
  return handle;
}

void Application::RemoveQuitHandler(int handle) { quitHandlers_.erase(handle); }

void Application::DoEvents() {
  Scheduler& scheduler = Scheduler::Instance();
  // Yields only on a fiber that is not running a nested loop. The main stack, or a fiber showing a
  // modal dialog, runs a scheduler pass and Qt's events instead.
  if (scheduler.Current() != nullptr && !scheduler.CurrentIsInNestedLoop()) {
    Thread::Yield();
    return;
  }
  scheduler.RunPass();
  QCoreApplication::processEvents();
}

std::vector<std::string> DocumentsFromCommandLine(int argc, char** argv) {
  std::vector<std::string> documents;
  for (int index = 1; index < argc; ++index) {
    std::string path = std::filesystem::absolute(argv[index]).lexically_normal().string();
    // The system's paths of folders end in the separator.
    std::error_code unreadable;
    // The error_code overload turns an unreadable path into "not a folder" rather than an
    // exception; "docs" under /home/u becomes "/home/u/docs/".
    if (path.back() != '/' && std::filesystem::is_directory(path, unreadable)) path += '/';
    documents.push_back(std::move(path));
  }
  return documents;
}

}  // namespace Platform
