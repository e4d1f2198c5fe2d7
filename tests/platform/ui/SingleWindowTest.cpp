// Windows reached through their class, their close handling and modal use.
#include "platform/runtime/Application.h"
#include "platform/ui/ControlLookup.h"
#include "platform/ui/PushButton.h"
#include "platform/ui/SingleWindow.h"
#include "platform/ui/WindowAccessors.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QMainWindow>
#include <QTest>
#include <QTimer>

#include <memory>
#include <thread>

using namespace Platform;

namespace {

// Counts Event_Open calls on Prefs windows; the test that checks it resets it first.
int opens = 0;
// What Prefs::Event_CancelClose returns; true makes a close fail.
bool refuseClose = false;
// Close handler calls of the test windows, in the order they ran; tests clear it before checking.
std::vector<std::string> closeEvents;

// One push button, shared by Prefs, Fixed, Wizard and the Pane windows, so each of them has a
// DoneButton.
const ControlSpec kLayout[] = {
    {.kind = ControlKind::PushButton, .name = "DoneButton", .caption = "Done", .bounds = {10, 10, 80, 22}},
};

class Prefs : public SingleWindow<Prefs> {
 public:
  Prefs() : SingleWindow({.className = "Prefs", .title = "Preferences", .resizable = false}, kLayout) {
    // Open handlers may already reach the window through its class.
    DoneButton.Open = [] { EXPECT_TRUE(Prefs::exists()); };
    // Hiding rather than closing keeps the instance alive; ShowModal returns on this hide.
    DoneButton.Action = [this] { Hide(); };
  }
  // Members initialise after the base constructor has built the controls from kLayout, so Find can
  // bind the reference here and the constructor body can use it.
  PushButton& DoneButton = Find<PushButton>("DoneButton");

 protected:
  void Event_Open() override { ++opens; }
  // The flag tells a close during an application quit from an ordinary one; returning true cancels
  // the close.
  bool Event_CancelClose(bool appQuitting) override {
    closeEvents.push_back(appQuitting ? "CancelClose quitting" : "CancelClose");
    return refuseClose;
  }
  void Event_Close() override { closeEvents.push_back("Close"); }
};

// Runs pending deferred deletions now, so windows released by a Close are destroyed before the
// next test builds another.
void DeleteDeferredWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace

TEST(SingleWindow, IsBuiltOnFirstUseOpenedOnceAndFreshAfterAClose) {
  opens = 0;
  closeEvents.clear();
  // instance() builds the window on its first call and runs its Open once; later calls return the
  // same object.
  Prefs& first = Prefs::instance();
  EXPECT_EQ(&Prefs::instance(), &first);
  EXPECT_EQ(opens, 1);
  EXPECT_FALSE(first.Visible()) << "built hidden";

  // A refused close leaves the window registered, so the second Close asks again. CancelClose is
  // therefore recorded twice before the single Close.
  refuseClose = true;
  EXPECT_FALSE(first.Close());
  EXPECT_TRUE(Prefs::exists());
  refuseClose = false;
  EXPECT_TRUE(first.Close());
  EXPECT_EQ(closeEvents, (std::vector<std::string>{"CancelClose", "CancelClose", "Close"}));
  // exists() is false right after an accepted close, before the deferred deletion has run.
  EXPECT_FALSE(Prefs::exists());
  DeleteDeferredWindows();

  // A new window is built, so Open runs a second time.
  Prefs& second = Prefs::instance();
  EXPECT_EQ(opens, 2);
  second.Close();
  DeleteDeferredWindows();
}

// Refuses every close; a quit therefore stops at it.
class Busy : public Window {
 public:
  // A plain Window with no layout and no class name.
  Busy() : Window({.title = "Busy"}, {}) {}

 protected:
  bool Event_CancelClose(bool appQuitting) override {
    closeEvents.push_back(appQuitting ? "Busy CancelClose quitting" : "Busy CancelClose");
    return true;
  }
};

TEST(SingleWindow, QuitAsksEveryWindowNotYetClosedHiddenOnesTooUntilOneRefuses) {
  closeEvents.clear();
  {
    Application application;
    // built() creates Prefs hidden. Quit still asks it first; it accepts and closes. Then Busy
    // refuses, and the quit stops there with Busy still shown.
    Prefs::built();
    Busy busy;
    busy.Show();
    application.Quit();
    // The quit's questions arrive through the event loop, so the test waits for three entries
    // instead of checking at once.
    ASSERT_TRUE(QTest::qWaitFor([] { return closeEvents.size() >= 3; }));
    EXPECT_EQ(closeEvents, (std::vector<std::string>{"CancelClose quitting", "Close", "Busy CancelClose quitting"}));
    EXPECT_FALSE(Prefs::exists()) << "the closed window is released";
    EXPECT_TRUE(busy.Visible());
    DeleteDeferredWindows();
  }
}

TEST(SingleWindow, ShowModalReturnsWhenTheWindowHides) {
  Prefs& prefs = Prefs::instance();
  // Queued for the event loop that ShowModal runs; pushing Done hides the window, which ends
  // ShowModal.
  QTimer::singleShot(0, [&] {
    EXPECT_TRUE(prefs.Visible());
    prefs.DoneButton.Push();
  });
  prefs.ShowModal();
  EXPECT_FALSE(prefs.Visible());
  // Ending ShowModal only hid the window, so it still exists and is closed here.
  prefs.Close();
  DeleteDeferredWindows();
}

// Fixed in size and without a close box, as the Preferences window is.
class Fixed : public SingleWindow<Fixed> {
 public:
  // With the close, minimise and zoom boxes off and resizable false, the Qt frame must lack those
  // hint flags and have equal minimum and maximum sizes.
  Fixed()
      : SingleWindow({.className = "Fixed",
                      .width = 300,
                      .height = 200,
                      .resizable = false,
                      .closeBox = false,
                      .minimizeBox = false,
                      .zoomBox = false},
                     kLayout) {}

 protected:
  void Event_Close() override { closeEvents.push_back("Fixed Close"); }
};

TEST(SingleWindow, AWindowWithoutACloseBoxOnlyHidesWhenTheWindowManagerAsksItToClose) {
  closeEvents.clear();
  Fixed& fixed = Fixed::instance();
  fixed.Show();
  QMainWindow* frame = fixed.QtWindow();
  EXPECT_FALSE(frame->windowFlags() &
               (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(frame->minimumSize(), frame->maximumSize()) << "the frame keeps its size";
  EXPECT_EQ(fixed.Width(), 300);
  EXPECT_EQ(fixed.Height(), 200);

  // For a window without a close box, Qt's close only hides it. Event_Close never runs, and the
  // instance with its controls survives the deferred deletions.
  frame->close();  // what the window manager's close request does
  DeleteDeferredWindows();
  EXPECT_FALSE(fixed.Visible());
  EXPECT_FALSE(fixed.IsClosed());
  ASSERT_TRUE(Fixed::exists());
  EXPECT_EQ(&Fixed::instance(), &fixed) << "the same window, with its controls";
  EXPECT_TRUE(closeEvents.empty());

  // A window with a close box is asked to close.
  Prefs& prefs = Prefs::instance();
  prefs.Show();
  // With a close box, the same Qt close goes through CancelClose and Close and releases the
  // instance.
  prefs.QtWindow()->close();
  EXPECT_FALSE(Prefs::exists());
  EXPECT_EQ(closeEvents, (std::vector<std::string>{"CancelClose", "Close"}));

  fixed.Close();
  DeleteDeferredWindows();
}

TEST(ControlLookup, ReachesALiveWindowsControlsByNameAndReportsNilOtherwise) {
  Prefs& window = Prefs::instance();
  // ControlOf finds the live window by class name, then the control by name; if either is missing
  // it throws NilObjectException.
  EXPECT_EQ(&ControlOf<PushButton>("Prefs", "DoneButton"), &window.DoneButton);
  EXPECT_THROW(ControlOf<PushButton>("Prefs", "NoSuchButton"), NilObjectException);
  EXPECT_THROW(ControlOf<PushButton>("NoSuchWindow", "DoneButton"), NilObjectException);

  EXPECT_TRUE(window.Close());
  EXPECT_THROW(WindowNamed("Prefs"), NilObjectException) << "a closed window is gone";
  DeleteDeferredWindows();
}

TEST(ControlLookup, AKeptControlFollowsTheFrontWindowOfItsClass) {
  // Keeps only the two names and resolves them on each Get, so it follows whichever Pane window is
  // frontmost.
  const NamedControl<PushButton> done("Pane", "DoneButton");
  EXPECT_THROW(done.Get(), NilObjectException) << "no window yet";

  // Built but not shown; as the only Pane window it is what Get reaches.
  auto first = std::make_unique<Window>(WindowSettings{.className = "Pane"}, kLayout);
  EXPECT_EQ(&done.Get(), &first->Find<PushButton>("DoneButton"));

  Window second({.className = "Pane"}, kLayout);
  second.Show();
  EXPECT_EQ(&done.Get(), &second.Find<PushButton>("DoneButton")) << "brought to the front";

  first->Show();
  EXPECT_EQ(&done.Get(), &first->Find<PushButton>("DoneButton"));
  // Destroying the front window makes Get fall back to the other live window of the class.
  first.reset();
  EXPECT_EQ(&done.Get(), &second.Find<PushButton>("DoneButton")) << "the kept window was destroyed";

  // Once the last Pane window closes, no window of the class is left for Get.
  EXPECT_TRUE(second.Close());
  EXPECT_THROW(done.Get(), NilObjectException) << "a closed window is gone";
}

class Wizard : public SingleWindow<Wizard> {
 public:
  Wizard() : SingleWindow({.className = "Wizard", .title = "Wizard"}, kLayout) {}
};

TEST(WindowAccessors, NamingARegisteredClassBuildsItsWindowHiddenOnTheInterfacesThreadOnly) {
  EXPECT_THROW(WindowNamed("Wizard"), NilObjectException) << "nothing registered yet";
  // The accessor is stored under the class name; WindowNamed and WindowOfClass call it to build
  // the window when none is live.
  RegisterWindowAccessor("Wizard", []() -> Window& { return Wizard::instance(); });
  EXPECT_TRUE(HasWindowAccessor("Wizard"));

  Window* fromWorker = nullptr;
  bool workerAsked = false;
  // On a thread other than the interface's, WindowOfClass returns null instead of running the
  // accessor, so nothing is built.
  std::thread worker([&] {
    fromWorker = WindowOfClass("Wizard");
    workerAsked = true;
  });
  worker.join();
  ASSERT_TRUE(workerAsked);
  EXPECT_EQ(fromWorker, nullptr) << "a worker never builds a window";
  EXPECT_FALSE(Wizard::exists());

  Window& built = WindowNamed("Wizard");
  EXPECT_TRUE(Wizard::exists());
  EXPECT_FALSE(built.Visible());
  EXPECT_EQ(&WindowNamed("Wizard"), &built) << "the live window, not a second one";
  // A window that is already live is returned from any thread without building.
  std::thread reader([&] { fromWorker = WindowOfClass("Wizard"); });
  reader.join();
  EXPECT_EQ(fromWorker, &built) << "a live window is reached from any thread";

  EXPECT_TRUE(built.Close());
  DeleteDeferredWindows();
  // After the close and the deletion, the accessor builds a new Wizard.
  EXPECT_NE(&WindowNamed("Wizard"), nullptr) << "a closed window is built again";
  WindowNamed("Wizard").Close();
  DeleteDeferredWindows();
}
