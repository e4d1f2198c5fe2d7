/*
 * Switches the main window's controls between busy and idle, finding each by name in "MainWindow".
 * DisableControls turns off a fixed list. EnableControls turns the same ones back on except
 * ViewButton, each as the state of other controls allows.
 */
#include "core/RunControls.h"

#include "core/MainWindowShared.h"
#include "platform/text/Strings.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ControlLookup.h"
#include "platform/ui/EditField.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/ProgressWheel.h"
#include "platform/ui/PushButton.h"
#include "platform/ui/RadioButton.h"

#include <string>

namespace GlobalThings {
namespace {

template <class T>
T& Control(const std::string& name) {
  return Platform::ControlOf<T>("MainWindow", name);
}

void Enable(const std::string& name) { Control<Platform::Control>(name).SetEnabled(true); }

}  // namespace

void DisableControls() {
  for (const char* name :
       {"HideButton", "HistoryLogButton", "PrefButton", "SelectButton", "SelectAFile", "SelectAFolder", "doRecursive",
        "SelectWebFolder", "SmartHandlingOn", "ViewButton", "Hints", "SmartModeDisplay", "SinceButton"})
    Control<Platform::Control>(name).SetEnabled(false);
}

void EnableControls() {
  // The History Log button stays disabled while the history log is already shown.
  if (!MainWindowShared::Live().HistoryLogVisible) Enable("HistoryLogButton");
  Enable("PrefButton");
  Enable("SelectButton");
  Enable("SelectAFile");
  Enable("SelectAFolder");
  // Recursion applies only to a folder selection, so doRecursive stays disabled for any other
  // choice.
  if (Control<Platform::RadioButton>("SelectAFolder").Value()) Enable("doRecursive");
  Enable("SelectWebFolder");
  // Smart handling is offered unless a single file is selected.
  Control<Platform::CheckBox>("SmartHandlingOn").SetEnabled(!Control<Platform::RadioButton>("SelectAFile").Value());
  auto& bar = Control<Platform::ProgressBar>("ProgressBar1");
  bar.SetMaximum(1);
  bar.SetValue(0);
  // "Hide/Show" marks the state with no pane to hide or show.
  auto& hideButton = Control<Platform::PushButton>("HideButton");
  // With no log lines and no visible code field there is nothing to hide or show, so the button is
  // disabled and its caption reset.
  if (Control<Platform::ListBox>("LogList").ListCount() == 0 && !Control<Platform::EditField>("CodeField").Visible()) {
    hideButton.SetEnabled(false);
    hideButton.SetCaption("Hide/Show");
  } else if (!Platform::SameText(hideButton.Caption(), "Hide/Show")) {
    hideButton.SetEnabled(true);
  }
  Enable("Hints");
  if (Control<Platform::CheckBox>("SmartHandlingOn").Value()) {
    Enable("SmartModeDisplay");
    Enable("SinceButton");
  }
  Control<Platform::Control>("ProgressWheel1").SetVisible(false);
}

}  // namespace GlobalThings
