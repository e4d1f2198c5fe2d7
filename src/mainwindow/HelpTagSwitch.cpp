// The aids around the input controls: the "Enable Help Tags" switch and
// the tags it gives the Smart Handling controls and the Recursive box, the
// Recursive box itself (whether a chosen folder is handled with its
// sub-folders), and the pointing hand over the Smart Handling mode label.
// The switch is read from the preferences file at start and never stored.
#include "core/GlobalThings.h"
#include "core/PrefFileItem.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowLayout.h"
#include "platform/system/MouseCursor.h"
#include "platform/text/Strings.h"

#include <initializer_list>

namespace {

constexpr const char* kRecursiveDisabledTag =
    "Currently disabled because the 'Folder' radio button has not been checked.";

// A stored "false" in any letter case unchecks; anything else, a missing
// key included, checks.
bool StoredOn(const std::string& section, const std::string& key) {
  const std::string stored = GlobalThings::AppPrefs ? GlobalThings::AppPrefs->readItem(section, key) : "";
  return !Platform::SameText(stored, "false");
}

}  // namespace

void MainWindow::BindHelpTagHandlers() {
  HelpWindowInfo.Open = [this] { HelpWindowInfo_Open(); };
  HelpWindowInfo.Action = [this] { HelpWindowInfo_Action(); };
  HelpWindowInfo.MouseEnter = [this] { HelpWindowInfo_MouseEnter(); };
  doRecursive.Open = [this] { doRecursive_Open(); };
  doRecursive.Action = [this] { doRecursive_Action(); };
  doRecursive.MouseEnter = [this] { doRecursive_MouseEnter(); };
  // The label lies over the mode label's text, so what the pointer does
  // over it, it does over the mode label: the hover tag and the clicks.
  cursorMac.MouseEnter = [this] {
    SmartModeDisplay_MouseEnter();
    cursorMac.SetHelpTag(SmartModeDisplay.HelpTag());
    cursorMac_MouseEnter();
  };
  cursorMac.MouseExit = [this] { cursorMac_MouseExit(); };
  cursorMac.MouseDown = [this](int x, int y) { return SmartModeDisplay_MouseDown(x, y); };
  cursorMac.MouseUp = [this](int x, int y) {
    SmartModeDisplay_MouseUp(x, y);
    cursorMac.SetHelpTag(SmartModeDisplay.HelpTag());
  };
}

void MainWindow::HelpWindowInfo_Open() { HelpWindowInfo.SetValue(StoredOn("Dialog Preferences", "WindowHelpTags")); }

void MainWindow::HelpWindowInfo_Action() {
  if (!HelpWindowInfo.Value()) {
    for (Platform::Control* control :
         std::initializer_list<Platform::Control*>{&SmartHandlingOn, &SmartModeDisplay, &SinceButton, &doRecursive})
      control->SetHelpTag("");
    return;
  }
  SmartHandlingOn.SetHelpTag("The Smart Handling option enables you to automatically handle only your modified files.");
  if (!SelectAFile.Value()) SmartModeDisplay.SetHelpTag(ModeLabelClickTag());
  SinceButton.SetHelpTag(MainWindowLayout::kSinceButtonTag);
  doRecursive.SetHelpTag(doRecursive.Enabled() ? "Optimize or check files also in subfolders of a selected folder."
                                               : kRecursiveDisabledTag);
}

void MainWindow::HelpWindowInfo_MouseEnter() {
  HelpWindowInfo.SetHelpTag(HelpWindowInfo.Value() ? "Activate the help tags that appear when you move the pointer "
                                                     "over controls that need some explanation."
                                                   : "");
}

void MainWindow::doRecursive_Open() { doRecursive.SetValue(StoredOn("General Preferences", doRecursive.Caption())); }

void MainWindow::doRecursive_Action() { GlobalThings::recursiveFolder = doRecursive.Value(); }

// Whatever the help-tag switch says.
void MainWindow::doRecursive_MouseEnter() {
  doRecursive.SetHelpTag(doRecursive.Enabled() ? MainWindowLayout::kSubfoldersTag : kRecursiveDisabledTag);
}

void MainWindow::cursorMac_MouseEnter() {
  if (SmartModeDisplay.Enabled()) Platform::SetMouseCursor(Platform::MouseCursor::PointingHand);
}

void MainWindow::cursorMac_MouseExit() { Platform::SetMouseCursor(Platform::MouseCursor::Standard); }
