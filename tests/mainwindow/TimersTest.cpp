// The timers' actions: the PNG folder emptied, the PNG compression-level
// offer made once, the copied-line notice's period, a new run only after
// the worker alive has ended, and the drop spot shown.
#include "WorkFixture.h"
#include "core/PrefFileItem.h"
#include "optimizers/ImageOptimizer.h"
#include "optimizers/PngFolder.h"
#include "platform/ui/WindowAccessors.h"
#include "prefswindow/PrefsWindow.h"

#include <QCoreApplication>
#include <QTimer>

#include <filesystem>
#include <memory>
#include <string>

namespace {

// Each test gets its own runtime folder inside the test tree, named by XDG_RUNTIME_DIR for as long
// as the test runs. Fire drives a single-shot timer through the real event loop rather than
// calling its action directly.
class Timers : public WorkFixture {
 protected:
  void SetUp() override {
    WorkFixture::SetUp();
    tree().MakeFolder("runtime");
    // Qt expects the runtime folder to be open to its owner alone, so the new folder is narrowed
    // to the owner's read, write and search rights before it is named.
    std::filesystem::permissions(tree().PathOf("runtime"), std::filesystem::perms::owner_all);
    // Held through a pointer so that TearDown can end it at a chosen moment rather than when the
    // fixture is destroyed.
    runtime = std::make_unique<TestSupport::ScopedEnvironment>("XDG_RUNTIME_DIR", tree().PathOf("runtime"));
  }

  void TearDown() override {
    // Ended before the base fixture's teardown, the reverse of the order SetUp uses.
    runtime.reset();
    WorkFixture::TearDown();
  }

  // Fires a single-shot timer the way the event loop does.
  static void Fire(Platform::Timer& timer) {
    // The period is set before the mode so the timer fires after 1 ms. The loop below ends only
    // once the timer has gone Off, which a single-shot timer does after it fires.
    timer.SetPeriod(1);
    timer.SetMode(Platform::TimerMode::Single);
    while (timer.Mode() != Platform::TimerMode::Off) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }

  std::unique_ptr<TestSupport::ScopedEnvironment> runtime;
};

// The first firing runs with the PNG folder missing and must neither fail nor make the folder. The
// second empties it, except for a locked file. A link inside it is removed while the file outside
// that it points to keeps its contents.
TEST_F(Timers, Timer8EmptiesThePngFolderButLeavesLockedItemsAndLinkTargets) {
  const Platform::FolderItemPtr folder = OptimizeModule::PngFolder();
  ASSERT_TRUE(folder);
  // Missing: nothing happens.
  Fire(main->Timer8);
  EXPECT_FALSE(folder->Exists());

  ASSERT_TRUE(folder->CreateAsFolder());
  const std::string png = folder->NativePath();
  tree().MakeFile("target.png", "kept");
  for (const char* name : {"a.png", "b.png", "locked.png"}) {
    // Each file is made through the tree, so its full path inside the PNG folder is turned into a
    // name relative to the tree's root.
    tree().MakeFile(std::filesystem::relative(png + "/" + name, tree().PathOf("")).string(), "x");
  }
  ASSERT_TRUE(folder->Child("locked.png")->SetLocked(true));
  std::filesystem::create_symlink(tree().PathOf("target.png"), png + "/link.png");

  Fire(main->Timer8);

  // a.png, b.png and link.png are gone; only the locked file is left.
  EXPECT_EQ(tree().Names(std::filesystem::relative(png, tree().PathOf("")).string()), "locked.png");
  EXPECT_EQ(tree().Contents("target.png"), "kept");
}

// A window that stands for the offer, registered as the program registers
// its own.
class OfferWindow : public Platform::Window {
 public:
  OfferWindow() : Window(Settings(), {}) {}
  static Platform::WindowSettings Settings() {
    Platform::WindowSettings settings;
    settings.className = "PNGlevel";
    return settings;
  }
};

// The offer shows only when there are PNGs, nothing is stored under LevelMessage, the High level
// is chosen, the run is of the whole web folder, Smart Handling is off and an offer window is
// registered.
TEST_F(Timers, Timer7OffersTheStrongerPngLevelOnce) {
  struct Case {
    const char* name;
    bool hasPNGs;
    std::string stored;
    const char* level;
    bool webFolder, smartHandling, registered;
    bool shown;
  };
  // The program registers no offer window of its own here, so the first
  // row finds none.
  const Case cases[] = {
      {"no offer window yet", true, "", "CompressHigh", true, false, false, false},
      {"150 PNGs, nothing stored", true, "", "CompressHigh", true, false, true, true},
      {"\"FALSE\" stored", true, "FALSE", "CompressHigh", true, false, true, false},
      {"Level 3", true, "", "CompressVeryHigh", true, false, true, false},
      {"Level 1", true, "", "CompressLow", true, false, true, false},
      {"a folder run", true, "", "CompressHigh", false, false, true, false},
      {"Smart Handling", true, "", "CompressHigh", true, true, true, false},
      {"100 PNGs, or ConvertPNG off", false, "", "CompressHigh", true, false, true, false},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    OptimizeModule::hasPNGs = c.hasPNGs;
    // An empty stored value means the key is not written at all, unlike the row that stores
    // "FALSE".
    if (!c.stored.empty()) store().writeItemString("Starting Up", "LevelMessage", c.stored);
    prefs->Find<Platform::RadioButton>(c.level).SetValue(true);
    (c.webFolder ? main->SelectWebFolder : main->SelectAFolder).SetValue(true);
    main->SmartHandlingOn.SetValue(c.smartHandling);
    // These are static because the accessor below captures nothing. The count is zeroed for each
    // row, since the accessor from an earlier row may still be registered.
    static int shown = 0;
    static std::unique_ptr<OfferWindow> offer;
    shown = 0;
    if (c.registered) {
      Platform::RegisterWindowAccessor("PNGlevel", []() -> Platform::Window& {
        offer = std::make_unique<OfferWindow>();
        ++shown;
        // Closed by the user as soon as it shows.
        QTimer::singleShot(0, [] { offer->Hide(); });
        return *offer;
      });
    } else {
      ASSERT_FALSE(Platform::HasWindowAccessor("PNGlevel"));
    }

    Fire(main->Timer7);

    EXPECT_EQ(shown, c.shown ? 1 : 0) << c.name;
    // A shown offer writes "false" so it is not made again; otherwise the stored value is left as
    // it was.
    EXPECT_EQ(store().readItem("Starting Up", "LevelMessage"), c.shown ? "false" : c.stored) << c.name;
    // firstRun stays set only when nothing was stored and the offer was not shown.
    EXPECT_EQ(main->firstRun, c.stored.empty() && !c.shown) << c.name;
    offer.reset();
  }
}

TEST_F(Timers, Timer4PutsItsPeriodBack) {
  main->LogLineCopied.SetVisible(true);
  main->Timer4.SetPeriod(3000);
  main->Timer4.SetMode(Platform::TimerMode::Single);
  // Armed with the 3000 ms period and then cut to 1 ms, so the test need not wait. The action is
  // expected to hide the notice and put 300 back.
  main->Timer4.SetPeriod(1);
  while (main->Timer4.Mode() != Platform::TimerMode::Off) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_FALSE(main->LogLineCopied.Visible());
  EXPECT_EQ(main->Timer4.Period(), 300);
}

TEST_F(Timers, Timer11StartsANewRunOnlyOnceTheWorkerHasEnded) {
  bool release = false;
  int started = 0;
  // The worker stays busy, spinning, until the test sets release. Until then Timer11 has to wait.
  ASSERT_TRUE(main->Worker.Start(std::make_unique<Platform::Thread>([&] {
    while (!release) Platform::Thread::Yield();
  })));
  // A folder run makes the new run ask for a folder through the file dialog, so the number of
  // dialog requests counts the runs started.
  main->SelectAFolder.SetValue(true);
  main->Timer11.SetPeriod(1);
  main->Timer11.SetMode(Platform::TimerMode::Single);
  // Five more periods pass while the worker lives: no dialog is asked.
  for (int pass = 0; pass < 50; ++pass) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  EXPECT_TRUE(fileDialogs().Requests().empty());
  // While the worker lives, the timer arms itself again instead of going Off.
  EXPECT_EQ(main->Timer11.Mode(), Platform::TimerMode::Single);
  release = true;
  while (main->Timer11.Mode() != Platform::TimerMode::Off) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  // After release the timer fires once more, starts exactly one run and then goes Off.
  started = static_cast<int>(fileDialogs().Requests().size());
  EXPECT_EQ(started, 1);
}

TEST_F(Timers, Timer12ShowsTheDropSpot) {
  main->Hints.SetVisible(false);
  Fire(main->Timer12);
  EXPECT_TRUE(main->Hints.Visible());
}

}  // namespace
