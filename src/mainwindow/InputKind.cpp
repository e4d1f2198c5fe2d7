// The input kind of the next run (a file, a folder, the entire web folder)
// and the buttons that start a run, stop it and open the Preferences. The
// radio buttons restore the kind from the preferences file when the window
// opens and, when the user picks a kind, set up the controls that only
// some kinds use: the recursion box, Smart Handling and its mode display,
// the Since button and the drop spot.
#include "core/GlobalThings.h"
#include "core/PrefFileItem.h"
#include "core/PrefsWindowLink.h"
#include "core/RunControls.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowLayout.h"
#include "platform/text/Strings.h"
#include "platform/ui/ControlLookup.h"
#include "platform/ui/TabPanel.h"
#include "settings/PrefsSettings.h"

#include <initializer_list>

namespace {

constexpr const char* kGeneral = "General Preferences";
constexpr Platform::Color kUnusable{120, 120, 120};
constexpr Platform::Color kInForce{0, 0, 255};

std::string StoredValue(const std::string& key) {
  return GlobalThings::AppPrefs ? GlobalThings::AppPrefs->readItem(kGeneral, key) : std::string();
}

}  // namespace

void MainWindow::BindInputKindHandlers() {
  StopProcessButton.Open = [this] { StopProcessButton_Open(); };
  SelectButton.MouseEnter = [this] { SelectButton_MouseEnter(); };
  PrefButton.Action = [this] { PrefButton_Action(); };
  // The folder kind is restored last, so the recursion box ends up enabled
  // exactly while the folder kind is chosen.
  SelectAFile.Open = [this] {
    SelectAFile_Open();
    SelectWebFolder_Open();
    SelectAFolder_Open();
    // A kind the window was built with changed nothing, so no Action set
    // the caption.
    SelectButton.SetCaption(SelectWebFolder.Value() ? "&Start" : "&Select...");
  };
  SelectAFile.Action = [this] { SelectAFile_Action(); };
  SelectAFolder.Action = [this] { SelectAFolder_Action(); };
  SelectWebFolder.Action = [this] { SelectWebFolder_Action(); };
}

void MainWindow::StopProcessButton_Open() { StopProcessButton.SetTextSize(11); }

void MainWindow::SelectButton_MouseEnter() { GlobalThings::smartHandlingStatus = SmartHandlingOn.Value(); }

void MainWindow::SelectAFile_Open() {
  SelectAFile.SetValue(Platform::SameText(StoredValue(SelectAFile.Caption()), "true"));
  doRecursive.SetEnabled(false);
}

void MainWindow::SelectAFolder_Open() {
  std::string value = StoredValue(SelectAFolder.Caption());
  // The folder button's key follows its caption; older files hold another.
  for (const char* key : {"Fo&lder", "Fo&lder -", "Fo&lder  -"}) {
    if (!value.empty()) break;
    value = StoredValue(key);
  }
  const bool chosen = Platform::SameText(value, "true");
  SelectAFolder.SetValue(chosen);
  doRecursive.SetEnabled(chosen);
}

void MainWindow::SelectWebFolder_Open() {
  SelectWebFolder.SetValue(!Platform::SameText(StoredValue(SelectWebFolder.Caption()), "false"));
  doRecursive.SetEnabled(false);
}

void MainWindow::SelectAFile_Action() {
  SelectButton.SetCaption("&Select...");
  if (!SelectAFile.Value()) return;
  if (!doRecursive.Value()) GlobalThings::recursiveFolder = false;
  doRecursive.SetEnabled(false);
  SmartHandlingOn.SetEnabled(false);
  SmartHandlingOn.SetValue(GlobalThings::smartHandlingStatus);
  SmartModeDisplay.SetEnabled(false);
  SmartModeDisplay.SetTextColor(kUnusable);
  Hints.SetText(MainWindowLayout::kDropSpotHint);
  Hints.SetEnabled(true);
  SmartHandlingOn.SetHelpTag(MainWindowLayout::kSmartHandlingFileTag);
  SmartModeDisplay.SetHelpTag("");
}

void MainWindow::SelectAFolder_Action() {
  SelectButton.SetCaption("&Select...");
  if (!SelectAFolder.Value()) return;
  if (!doRecursive.Value()) GlobalThings::recursiveFolder = false;
  doRecursive.SetEnabled(true);
  SmartHandlingOn.SetEnabled(true);
  SmartHandlingOn.SetValue(GlobalThings::smartHandlingStatus);
  ShowSmartHandlingInForce();
  SmartHandlingOn.SetHelpTag("");
}

void MainWindow::SelectWebFolder_Action() {
  SelectButton.SetCaption("&Start");
  if (SelectWebFolder.Value()) {
    GlobalThings::recursiveFolder = true;
    doRecursive.SetEnabled(false);
    SmartHandlingOn.SetEnabled(true);
    ShowSmartHandlingInForce();
    SmartHandlingOn.SetHelpTag("");
  } else {
    GlobalThings::recursiveFolder = false;
  }
  SmartHandlingOn.SetValue(GlobalThings::smartHandlingStatus);
}

// The mode display in blue, and the Since button for a date of the user's,
// while Smart Handling is on.
void MainWindow::ShowSmartHandlingInForce() {
  if (!SmartHandlingOn.Value()) return;
  SmartModeDisplay.SetEnabled(true);
  SmartModeDisplay.SetTextColor(kInForce);
  if (PrefsSettings::IsOn("DateDefined")) {
    SinceButton.SetVisible(true);
    SinceButton.SetEnabled(true);
  }
}

// The Preferences window opens over the main window, whose controls stay
// disabled until its Save or Cancel hides it; the button returns at once.
void MainWindow::PrefButton_Action() {
  GlobalThings::PrefsWindowVisible = true;
  if (!CurrentProcess.Visible()) CurrentProcessString.SetText("");
  OpenPreferences();
}

// A window already open keeps the snapshot taken when it opened, so that
// Cancel still undoes every change made since; it only comes to the front.
void MainWindow::OpenPreferences(std::optional<int> tab) {
  if (!PrefsWindowLink::Window().Visible()) PrefsWindowLink::ActivatePrefs();
  if (tab) PrefsWindowLink::Window().Find<Platform::TabPanel>("TabPanel1").SetValue(*tab);
  PrefsWindowLink::Window().Show();
  GlobalThings::DisableControls();
}
