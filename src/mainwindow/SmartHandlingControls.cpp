// The Smart Handling controls of the main window: the switch, the label
// that shows the mode (a click moves to the next mode while the switch is
// on) and the "Select Date..." button of the Since mode. The mode itself is
// whichever of the Preferences window's four mode radio buttons is on;
// turning one on runs its own handler, which writes the label and the hint.
#include "core/GlobalThings.h"
#include "core/PrefFileItem.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowLayout.h"
#include "platform/text/Strings.h"
#include "platform/ui/ControlLookup.h"
#include "settings/FileNameTests.h"
#include "settings/PrefsSettings.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr Platform::Color kUnusable{120, 120, 120};
constexpr int kSmartHandlingTab = 2;

Platform::RadioButton& ModeButton(const char* name) {
  return Platform::ControlOf<Platform::RadioButton>("PrefsWindow", name);
}

// The modes in the order a click on the label goes through them.
constexpr std::array<const char*, 4> kModes = {"DateTime", "DateToday", "DateDefined", "FileSize"};

// The label's text for the mode that is on; nothing while none is.
std::optional<std::string> ModeText() {
  if (PrefsSettings::IsOn("DateTime")) return "Date + Time";
  if (PrefsSettings::IsOn("DateToday")) return "Today";
  if (PrefsSettings::IsOn("DateDefined"))
    return "Since " + Platform::ControlOf<Platform::StaticText>("PrefsWindow", "RealDateField").Text();
  if (PrefsSettings::IsOn("FileSize")) return "File Size";
  return std::nullopt;
}

}  // namespace

void MainWindow::BindSmartHandlingHandlers() {
  SmartHandlingOn.Open = [this] { SmartHandlingOn_Open(); };
  SmartHandlingOn.Action = [this] { SmartHandlingOn_Action(); };
  SmartHandlingOn.MouseEnter = [this] { SmartHandlingOn_MouseEnter(); };
  SmartModeDisplay.MouseDown = [this](int x, int y) { return SmartModeDisplay_MouseDown(x, y); };
  SmartModeDisplay.MouseUp = [this](int x, int y) { SmartModeDisplay_MouseUp(x, y); };
  SmartModeDisplay.MouseEnter = [this] { SmartModeDisplay_MouseEnter(); };
  SinceButton.Action = [this] { SinceButton_Action(); };
}

void MainWindow::SmartHandlingOn_Open() {
  const std::string stored =
      GlobalThings::AppPrefs ? GlobalThings::AppPrefs->readItem("General Preferences", SmartHandlingOn.Caption()) : "";
  SmartHandlingOn.SetValue(Platform::SameText(stored, "true"));
}

void MainWindow::SmartHandlingOn_Action() {
  if (const std::optional<std::string> text = ModeText()) SmartModeDisplay.SetText(*text);
  GlobalThings::smartHandlingStatus = SmartHandlingOn.Value();
  if (SmartHandlingOn.Value() && SmartHandlingOn.Enabled()) {
    const std::string& mode = SmartModeDisplay.Text();
    Hints.SetText("You have chosen to only handle modified files. To change the mode '" + mode +
                  "' you may go to the Smart Handling tab in " + GlobalThings::Prefs() + " or click on '" + mode +
                  "' at left below.");
    ShowSmartHandlingInForce();
  } else {
    if (Platform::InStr(Hints.Text(), "Log") == 0) Hints.SetText(MainWindowLayout::kDropSpotHint);
    SmartModeDisplay.SetEnabled(false);
    SmartModeDisplay.SetTextColor(kUnusable);
    SinceButton.SetVisible(false);
  }
}

void MainWindow::SmartHandlingOn_MouseEnter() {
  if (!HelpWindowInfo.Value()) return;
  if (SmartHandlingOn.Enabled()) {
    SmartHandlingOn.SetHelpTag(
        "The Smart Handling option enables you to automatically handle only your modified files. For details see the "
        "Smart Handling tab in " +
        GlobalThings::Prefs() + ".");
  } else if (SelectAFile.Value()) {
    SmartHandlingOn.SetHelpTag(MainWindowLayout::kSmartHandlingFileTag);
  }
}

bool MainWindow::SmartModeDisplay_MouseDown(int /*x*/, int /*y*/) { return SmartHandlingOn.Value(); }

void MainWindow::SmartModeDisplay_MouseUp(int /*x*/, int /*y*/) {
  for (std::size_t i = 0; i < kModes.size(); ++i) {
    Platform::RadioButton& current = ModeButton(kModes[i]);
    if (!current.Value()) continue;
    const char* next = kModes[(i + 1) % kModes.size()];
    current.SetValue(false);
    ModeButton(next).SetValue(true);
    const bool sinceMode = std::string_view(next) == "DateDefined";
    SinceButton.SetVisible(sinceMode);
    if (sinceMode) SinceButton.SetEnabled(true);
    break;
  }
  if (!SelectAFile.Value()) SmartModeDisplay.SetHelpTag(ModeLabelClickTag());
}

// The mode label's tag after a click or a change of the help-tag switch.
std::string MainWindow::ModeLabelClickTag() const {
  if (SmartModeDisplay.Enabled())
    return "You can change the Smart Handling Mode by clicking on '" + SmartModeDisplay.Text() + "'.";
  return "Currently disabled because the 'Smart Handling' checkbox has not been checked.";
}

void MainWindow::SmartModeDisplay_MouseEnter() {
  if (!HelpWindowInfo.Value()) return;
  if (SelectAFile.Value()) {
    SmartModeDisplay.SetHelpTag(MainWindowLayout::kSmartHandlingFileTag);
  } else if (SmartModeDisplay.Enabled()) {
    SmartModeDisplay.SetHelpTag("You can change the Smart Handling Mode by clicking on '" + SmartModeDisplay.Text() +
                                "'. For details see the Smart Handling tab in " + GlobalThings::Prefs() + ".");
  } else {
    SmartModeDisplay.SetHelpTag(ModeLabelClickTag());
  }
}

void MainWindow::SinceButton_Action() {
  GlobalThings::PrefsWindowVisible = true;
  CurrentProcessString.SetText("");
  OpenPreferences(kSmartHandlingTab);
}
