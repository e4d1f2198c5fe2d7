// The actions of the timers through which a run hands work back to the
// user-interface thread: the notice of a copied Log line, the PNG
// compression-level offer, the emptying of the temporary PNG folder, a new
// run after the duplicate's tree was rebuilt, the drop spot, and the run
// over the documents the desktop opened. Each single-shot timer reads Off
// once its action has returned; Timer8 once its emptying has ended.
#include "core/GlobalThings.h"
#include "core/PrefFileItem.h"
#include "mainwindow/MainWindow.h"
#include "optimizers/ImageOptimizer.h"
#include "optimizers/PngFolder.h"
#include "platform/runtime/BackgroundWork.h"
#include "platform/text/Strings.h"
#include "platform/ui/ControlLookup.h"
#include "platform/ui/WindowAccessors.h"
#include "settings/PrefsSettings.h"

namespace {

constexpr const char* kStartingUp = "Starting Up";
constexpr const char* kLevelMessage = "LevelMessage";
constexpr int kTimer4Period = 300;

// Deletes what the image optimizer left in "pngfolder": every item that is
// not locked, a link as a link, a folder only when empty. Nothing is
// reported. It runs on a worker OS thread: on a busy disk one deletion may
// take tenths of a second.
void EmptyPngFolder(const Platform::FolderItem& folder) {
  for (std::int32_t index = folder.Count(); index >= 1; --index) {
    if (const Platform::FolderItemPtr item = folder.TrueItem(index); item && !item->Locked()) item->Delete();
  }
}

}  // namespace

void MainWindow::BindTimerActions() {
  Timer1.SetAction([this] { Timer1_Action(); });
  Timer4.SetAction([this] { Timer4_Action(); });
  Timer7.SetAction([this] { Timer7_Action(); });
  Timer8.SetAction([this] { Timer8_Action(); });
  Timer11.SetAction([this] { Timer11_Action(); });
  Timer12.SetAction([this] { Timer12_Action(); });
}

// The documents the desktop opened are run together once they stop
// arriving; while work is alive or the Preferences window is open they wait
// another period, never starting a second worker.
void MainWindow::Timer1_Action() {
  if (DroppedWorkMustWait()) {
    Timer1.SetMode(Platform::TimerMode::Single);
    return;
  }
  IconDroppedFiles();
  Timer1.SetMode(Platform::TimerMode::Off);
}

void MainWindow::Timer4_Action() {
  if (LogLineCopied.Visible()) LogLineCopied.SetVisible(false);
  Timer4.SetPeriod(kTimer4Period);
  Timer4.SetMode(Platform::TimerMode::Off);
}

// The offer of a stronger PNG compression level, made once: after a plain
// run over the entire web folder that met more than 100 PNGs while the
// middle level was chosen. Until the program has its offer window, nothing
// is shown and nothing recorded, so the offer comes after a later run.
void MainWindow::Timer7_Action() {
  const std::string stored = GlobalThings::AppPrefs ? GlobalThings::AppPrefs->readItem(kStartingUp, kLevelMessage) : "";
  firstRun = !Platform::SameText(stored, "false");
  if (firstRun && OptimizeModule::hasPNGs && SelectWebFolder.Value() && !PrefsSettings::IsOn("CompressVeryHigh") &&
      !PrefsSettings::IsOn("CompressLow") && !SmartHandlingOn.Value() && Platform::HasWindowAccessor("PNGlevel")) {
    firstRun = false;
    Platform::WindowNamed("PNGlevel").ShowModal();
    if (GlobalThings::AppPrefs) GlobalThings::AppPrefs->writeItemBoolean(kStartingUp, kLevelMessage, false);
  }
  Timer7.SetMode(Platform::TimerMode::Off);
}

// The folder is emptied off the window's thread, and the timer reads Single
// until that has ended: a run waits for it to read Off before it puts its
// first copy in the folder, so no deletion meets a copy in use.
void MainWindow::Timer8_Action() {
  if (emptyingPngFolder_) {
    Timer8.SetMode(Platform::TimerMode::Single);
    return;
  }
  const Platform::FolderItemPtr folder = OptimizeModule::PngFolder();
  if (!folder) return;
  emptyingPngFolder_ = true;
  Timer8.SetMode(Platform::TimerMode::Single);
  Platform::RunInBackground([folder] { EmptyPngFolder(*folder); }, *this,
                            [this] {
                              emptyingPngFolder_ = false;
                              Timer8.SetMode(Platform::TimerMode::Off);
                            });
}

// A new run over the current input, once the run that asked for it has
// ended: while any worker lives, the timer waits another period.
void MainWindow::Timer11_Action() {
  if (Worker.Busy()) {
    Timer11.SetMode(Platform::TimerMode::Single);
    return;
  }
  SelectProcess();
  Timer11.SetMode(Platform::TimerMode::Off);
}

void MainWindow::Timer12_Action() {
  Hints.SetVisible(true);
  Timer12.SetMode(Platform::TimerMode::Off);
}
