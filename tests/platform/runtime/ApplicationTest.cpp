// The application object's events, quitting, and DoEvents.
#include "ScopedTimeSlice.h"
#include "TemporaryTree.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Thread.h"

#include <gtest/gtest.h>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using Platform::Application;
using Platform::Thread;

namespace {

// Records open, document and activate events in order; afterOpen and afterDocument let a test act
// from inside those handlers.
class RecordingApplication : public Application {
 public:
  std::vector<std::string> events;
  std::function<void()> afterOpen;
  std::function<void(const std::string&)> afterDocument;

 protected:
  void Event_Open() override {
    events.push_back("open");
    if (afterOpen) afterOpen();
  }
  void Event_OpenDocument(const std::string& path) override {
    events.push_back("document " + path);
    if (afterDocument) afterDocument(path);
  }
  void Event_Activate() override { events.push_back("activate"); }
};

}  // namespace

TEST(Application, OpensBeforeItsWindowsAndThenTheDocuments) {
  RecordingApplication application;
  // Registered before Run, the callback waits until Event_Open has run; one registered inside
  // Event_Open still runs before the documents.
  application.CallAfterOpen([&] { application.events.push_back("window open"); });
  application.afterOpen = [&] {
    application.CallAfterOpen([&] { application.events.push_back("second window open"); });
  };
  application.afterDocument = [&](const std::string& path) {
    // Quitting from the last document's handler makes Run return 3.
    if (path == "/b") application.Quit(3);
  };
  EXPECT_EQ(application.Run({"/a", "/b"}), 3);
  EXPECT_EQ(application.events,
            (std::vector<std::string>{"open", "window open", "second window open", "document /a", "document /b"}));

  // After Run has opened the application, CallAfterOpen runs the callback at once, inside the
  // call.
  application.CallAfterOpen([&] { application.events.push_back("late window open"); });
  EXPECT_EQ(application.events.back(), "late window open");
}

// A later launch's documents, then its activation; one that arrives while
// the application is still opening waits for the documents it started with.
TEST(Application, HandsOverALaterLaunchsDocumentsThenActivates) {
  RecordingApplication application;
  // Handed over while the application is still opening, /early waits for the launch's own
  // documents and is followed by an activation.
  application.afterOpen = [&] { application.HandOver({"/early"}); };
  application.afterDocument = [&](const std::string& path) {
    // singleShot(0) defers the hand-over until the current handler has returned; "/c,d" arrives
    // whole, so paths are not split at commas.
    if (path == "/b") QTimer::singleShot(0, [&] { application.HandOver({"/c,d", "/e"}); });
    if (path == "/e") QTimer::singleShot(0, [&] { application.Quit(0); });
  };
  EXPECT_EQ(application.Run({"/a", "/b"}), 0);
  EXPECT_EQ(application.events, (std::vector<std::string>{"open", "document /a", "document /b", "document /early",
                                                          "activate", "document /c,d", "document /e", "activate"}));
}

TEST(Application, QuitAsksEveryHandlerAndARefusalKeepsTheProgramRunning) {
  RecordingApplication application;
  std::vector<std::string> asked;
  bool refuse = true;
  // Refuses the first quit and schedules a second one with code 5, then agrees; a refusal stops
  // the asking, so "last" is asked only on the second quit, and Run returns 5, not 1.
  application.AddQuitHandler([&] {
    asked.push_back("first");
    if (!refuse) return true;
    refuse = false;
    QTimer::singleShot(0, [&] { application.Quit(5); });
    return false;
  });
  // The returned number identifies the handler for RemoveQuitHandler; a removed handler is never
  // asked.
  const int removed = application.AddQuitHandler([&] {
    asked.push_back("removed");
    return true;
  });
  application.AddQuitHandler([&] {
    asked.push_back("last");
    return true;
  });
  application.RemoveQuitHandler(removed);
  application.afterOpen = [&] { application.Quit(1); };
  EXPECT_EQ(application.Run({}), 5);
  EXPECT_EQ(asked, (std::vector<std::string>{"first", "first", "last"}));
}

TEST(Application, QuitFromAThreadWaitsForTheEventLoopAndLeftoverThreadsAreUnwound) {
  RecordingApplication application;
  bool wentOnAfterQuit = false, parkedThreadUnwound = false;
  struct UnwindWitness {
    bool* unwound;
    ~UnwindWitness() { *unwound = true; }
  };
  // This thread suspends itself and is never resumed; the test expects Run to end with it unwound,
  // running the witness's destructor, and NotRunning.
  Thread parked([&] {
    UnwindWitness witness{&parkedThreadUnwound};
    Thread::Current()->Suspend();
  });
  // Quit from a thread does not end it on the spot: it returns and, after the yield, runs on, and
  // Run still returns 7.
  Thread quitting([&] {
    application.Quit(7);
    Thread::Yield();
    wentOnAfterQuit = true;
  });
  application.afterOpen = [&] {
    parked.Run();
    quitting.Run();
  };
  EXPECT_EQ(application.Run({}), 7);
  EXPECT_TRUE(wentOnAfterQuit);
  EXPECT_TRUE(parkedThreadUnwound);
  EXPECT_EQ(parked.State(), Platform::ThreadState::NotRunning);
}

TEST(Application, DoEventsInAThreadIsAYieldAndOutsideGivesTheThreadsATurn) {
  // With a zero time slice each pass over the ready threads gives every thread one turn.
  const ScopedTimeSlice oneTurnPerPass(std::chrono::microseconds(0));
  std::vector<std::string> order;
  Thread first([&] {
    order.push_back("first");
    Application::DoEvents();
    order.push_back("first again");
  });
  Thread second([&] { order.push_back("second"); });
  first.Run();
  second.Run();
  Thread::Yield();  // outside threads: one turn for each ready thread
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
  // Outside any thread DoEvents gives the threads a turn, so first resumes after its own DoEvents,
  // which acted as a yield.
  Application::DoEvents();
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "first again"}));
}

TEST(Application, DocumentsFromTheCommandLineAreAbsolutePathsByteForByte) {
  // \xe9 alone is not valid UTF-8; the expected result keeps it unchanged, joins the relative path
  // to the current folder and leaves the absolute path, comma included, as it is.
  std::string program = "quillmere", relative = "site/caf\xe9.html", absolute = "/srv/a,b.html";
  char* argv[] = {program.data(), relative.data(), absolute.data()};
  const std::string here = std::filesystem::current_path().string();
  EXPECT_EQ(Platform::DocumentsFromCommandLine(3, argv),
            (std::vector<std::string>{here + "/site/caf\xe9.html", "/srv/a,b.html"}));
}

// From main's arguments to the application's events: the desktop hands
// over files and folders alike, and a folder arrives as a folder path.
TEST(Application, CommandLineDocumentsReachOpenDocumentInOrderAfterOpen) {
  const TestSupport::TemporaryTree folder;
  // The folder's name holds a space, and the expected document path ends with a slash to mark a
  // folder.
  folder.MakeFolder("web site");
  std::string program = "quillmere", site = folder.PathOf("web site"), page = "/srv/a,b.html";
  char* argv[] = {program.data(), site.data(), page.data()};

  RecordingApplication application;
  application.afterDocument = [&](const std::string& path) {
    // Quits after the last document arrives; the return code is not checked.
    if (path == page) application.Quit();
  };
  application.Run(Platform::DocumentsFromCommandLine(3, argv));
  EXPECT_EQ(application.events, (std::vector<std::string>{"open", "document " + site + "/", "document " + page}));
}
