// The main window's start-up and its end. Its Open finishes what the
// application's Open began: the update and connection settings, the stored
// geometry, then either the duplicate web folder's check (the user works
// only once it is over) or, with no web folder configured, the
// configuration wizard. Its close request tells a quit from the user
// closing the window: a quit asks first while work is under way and
// writes the window's preferences; a plain close only hides the window.
#include "core/ConfirmModule.h"
#include "core/DialogIcons.h"
#include "core/DupWebFolderStart.h"
#include "core/GlobalThings.h"
#include "core/MessageModule.h"
#include "core/PrefFileItem.h"
#include "core/PrefsWindowLink.h"
#include "mainwindow/LogListColumns.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowLayout.h"
#include "mainwindow/QuitRequest.h"
#include "platform/runtime/Rendezvous.h"
#include "platform/runtime/TerminationSignals.h"
#include "platform/runtime/Thread.h"
#include "platform/text/Fields.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ControlLookup.h"
#include "platform/ui/WindowAccessors.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace {

constexpr const char* kGeneral = "General Preferences";
constexpr int kMinHeight = 540;
constexpr int kMinWidth = 635;
// Set once the user has been told how a hidden main window comes back.
constexpr const char* kStartingUp = "Starting Up";
constexpr const char* kHiddenWindowNote = "HiddenWindowNote";
// A stored left or top edge off the screen's left or top is put here.
constexpr int kOnScreenEdge = 100;
// How often the start-up wait looks at the flags that end it.
constexpr int kWaitCheckPeriod = 50;

// A missing key, like a missing store, reads as the empty text.
std::string Stored(const char* section, const char* key) {
  return GlobalThings::AppPrefs != nullptr ? GlobalThings::AppPrefs->readItem(section, key) : std::string();
}

// The whole number a text stands for, 0 for no number, kept in range.
std::int32_t WholeNumber(const std::string& text) {
  const double value = Platform::Val(text);
  constexpr double lowest = std::numeric_limits<std::int32_t>::min();
  constexpr double highest = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(std::clamp(value, lowest, highest));
}

Platform::CheckBox& PrefsCheckBox(const char* name) { return PrefsWindowLink::Window().Find<Platform::CheckBox>(name); }

// The older connection key, which nothing writes any more, wins over the
// newer one.
void ApplyUpdateSettings() {
  PrefsCheckBox("CheckUpdate")
      .SetValue(Platform::SameText(Stored("Starting Up", "Check for update of Quillmere"), "true"));
  const bool direct = !Platform::SameText(Stored(kGeneral, "Cable/ADSL/DSL/T1/T3"), "false") &&
                      !Platform::SameText(Stored(kGeneral, "Cable/ADSL/VDSL/T1/T3"), "false");
  PrefsCheckBox("directConnect").SetValue(direct);
  if (!direct) PrefsCheckBox("CheckUpdate").SetValue(false);
}

void ReadViewerFrames() {
  const std::pair<const char*, std::int32_t*> frames[] = {
      {"HTMLViewerTop", &GlobalThings::ViewerTop},     {"HTMLViewerLeft", &GlobalThings::ViewerLeft},
      {"HTMLViewerWidth", &GlobalThings::ViewerWidth}, {"HTMLViewerHeight", &GlobalThings::ViewerHeight},
      {"ImageViewerTop", &GlobalThings::iViewerTop},   {"ImageViewerLeft", &GlobalThings::iViewerLeft},
  };
  for (const auto& [key, global] : frames) *global = WholeNumber(Stored(kGeneral, key));
}

// "Web Folder: " with nothing after it gets the web folder's name, and an
// older "Web folder" its capital.
std::string RepairedWebFolderLabel(std::string label) {
  if (label.empty()) {
    label = "Web Folder: ";
  } else if (Platform::NthField(label, ":", 2) == " ") {
    label = "Web Folder: " + GlobalThings::WebFolderName;
  }
  return Platform::Replace(label, "Web folder", "Web Folder");
}

}  // namespace

void MainWindow::Event_Open() {
  if (GlobalThings::isQuitting) return;
  // An error in these steps gives the start-up up without a word.
  try {
    for (std::string* path : {&GlobalThings::thisWebFolderPath, &GlobalThings::OptimizerOutputPath}) {
      if (Platform::InStrB(*path, GlobalThings::sep) == 0) path->clear();
    }
    ApplyUpdateSettings();
    ApplyStoredGeometry();
    ReadViewerFrames();
    if (Platform::InStrB(GlobalThings::thisWebFolderPath, GlobalThings::sep) > 0) {
      if (!OpenOverTheWebFolder()) return;
    } else if (Platform::HasWindowAccessor("Welcome")) {
      Hide();
      Platform::WindowNamed("Welcome").Show();
      GlobalThings::WelcomeVisible = true;
    } else {
      // A build without the wizard shows the window all the same.
      Show();
      GlobalThings::MainWindowVisible = true;
    }
    LogListColumns::Apply(LogList);
    GlobalThings::savePath = GlobalThings::OptimizerOutputPath;
    ShowOutputPath();
    CurrentProcessString.SetText("");
    Hints.SetText(MainWindowLayout::kDropSpotHint);
    hasOpened = true;
    OptimizeWebFolder.SetText(RepairedWebFolderLabel(Stored(kGeneral, "OptimizeWebFolder")));
    if (!SelectAFile.Value() && !SelectAFolder.Value() && !SelectWebFolder.Value()) SelectAFolder.SetValue(true);
    Timer12.SetMode(Platform::TimerMode::Single);
  } catch (...) {
    Platform::RethrowIfUnwinding();
    MainWindowQuit::RequestQuit();
  }
}

// A stored size below the window's least grows to it; a stored edge off
// the screen's left or top comes back onto it.
void MainWindow::ApplyStoredGeometry() {
  if (const std::string height = Stored(kGeneral, "WindowHeight"); !height.empty())
    SetHeight(std::max(WholeNumber(height), kMinHeight));
  if (const std::string width = Stored(kGeneral, "WindowWidth"); !width.empty())
    SetWidth(std::max(WholeNumber(width), kMinWidth));
  if (const std::string left = Stored(kGeneral, "WindowLeft"); !left.empty()) {
    const std::int32_t edge = WholeNumber(left);
    SetLeft(edge < 0 ? kOnScreenEdge : edge);
  }
  if (const std::string top = Stored(kGeneral, "WindowTop"); !top.empty()) {
    const std::int32_t edge = WholeNumber(top);
    SetTop(edge < 0 ? kOnScreenEdge : edge);
  }
}

// Shows the window and has the duplicate web folder checked, waiting for
// the check (a build without the synchroniser has nothing to check); then
// arms the update check at launch. False when the program quits instead.
bool MainWindow::OpenOverTheWebFolder() {
  if (!Visible()) {
    GlobalThings::MainWindowVisible = true;
    Show();
  }
  GlobalThings::noWF = false;
  if (DupWebFolderStart::Installed()) {
    // A flag left from before must not end the wait at once.
    GlobalThings::dupReady = false;
    if (!StartDupWebFolderOperation("Error:  Not enough memory to duplicate your web folder.")) return false;
    WaitForDuplicateCheck();
  }
  if (GlobalThings::isQuitting) return false;
  if (PrefsCheckBox("CheckUpdate").Value() && PrefsCheckBox("directConnect").Value() &&
      !GlobalThings::MainWindowClosed) {
    GlobalThings::ManualUpdateCheck = false;
    Timer2.SetMode(Platform::TimerMode::Single);
  }
  return true;
}

bool MainWindow::DuplicateCheckWaitIsOver() const {
  return GlobalThings::dupReady || StopButtonPressed || GlobalThings::noWF || OutputPathError ||
         GlobalThings::isQuitting || !Worker.Busy();
}

// The event loop runs meanwhile, so the window answers and Stop ends the
// wait. It ends also when the check's thread has ended without setting any
// flag (a folder check that failed quietly), and when the program quits.
void MainWindow::WaitForDuplicateCheck() {
  while (!DuplicateCheckWaitIsOver()) {
    Platform::Rendezvous over;
    Platform::Timer check;
    check.SetPeriod(kWaitCheckPeriod);
    check.SetAction([this, &over] {
      if (DuplicateCheckWaitIsOver()) over.Notify();
    });
    check.SetMode(Platform::TimerMode::Multiple);
    over.Wait();
  }
}

void MainWindow::Event_Activate() {
  if (GlobalThings::isQuitting || GlobalThings::ResetPrefs) Hide();
  if (Platform::SameText(HideButton.Caption(), "Hide/Show") && HideButton.Enabled()) HideButton.SetEnabled(false);
  if (GlobalThings::PrefsWindowVisible) PrefsWindowLink::Window().Show();
}

void MainWindow::ShowAndMarkShown() {
  Show();
  GlobalThings::MainWindowVisible = true;
  GlobalThings::MainWindowClosed = false;
}

void MainWindow::HideAndMarkClosed() {
  Hide();
  GlobalThings::MainWindowVisible = false;
  GlobalThings::MainWindowClosed = true;
}

// With no other window of the program left, Ctrl+O has nowhere to be
// typed, so the first time ever the user hides the window they learn how
// it comes back. The note comes while the window still shows.
void MainWindow::HideAtUsersRequest() {
  PrefFileItem* store = GlobalThings::AppPrefs;
  if (store == nullptr || !Platform::SameText(store->readItem(kStartingUp, kHiddenWindowNote), "false")) {
    MessageModule::Message("The main window will be hidden; Quillmere keeps running.",
                           "To show it again, choose Open Main Window (Ctrl+O) from the File menu of another "
                           "Quillmere window, or start Quillmere again.",
                           "OK", DialogIcons::kNoteIcon);
    if (store != nullptr) store->writeItemBoolean(kStartingUp, kHiddenWindowNote, false);
  }
  HideAndMarkClosed();
}

// Whether the program quits is told by GlobalThings::isQuitting, which
// every quit sets first; any other close request comes from the user.
bool MainWindow::Event_CancelClose(bool) {
  if (!GlobalThings::isQuitting) {
    HideAndMarkClosed();
    return true;
  }
  // The desktop's request to end is obeyed without a question: the run
  // stops as it does when the user confirms.
  if (GlobalThings::IsProcessing) {
    if (!Platform::TerminationRequested() &&
        !ConfirmModule::Confirm("Do you really want to quit while the program is busy?", "", "Quit", "Don't Quit",
                                DialogIcons::kCautionIcon)) {
      GlobalThings::isQuitting = false;
      GlobalThings::MainWindowVisible = true;
      Show();
      return true;
    }
    GlobalThings::IsProcessing = false;
  }
  if (!DontWritePrefs) WriteMainPrefsAtQuit();
  if (GlobalThings::PrefsWindowVisible) PrefsWindowLink::Window().Close();
  GlobalThings::MainWindowVisible = false;
  GlobalThings::MainWindowClosed = true;
  // A worker still running ends at its next check, as after Stop; its end
  // is waited for, so that the run's rows reach the History Log.
  StopButtonPressed = true;
  Worker.WaitUntilFree();
  return false;
}
