#pragma once

// A stand-in for the Preferences window in tests of the modules that read
// their settings from its controls: a window of class "PrefsWindow" holding
// the controls named in a table, with the program's factory defaults unless
// a test passes its own table. Radio buttons that share a group lie in one
// group box, so that choosing one turns its partners off.

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/ui/CheckBox.h"
#include "platform/ui/ControlSpec.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Window.h"

namespace OptimizerTesting {

struct PrefsControl {
  Platform::ControlKind kind;
  std::string name;
  std::string caption;
  int value;                        // on (1) or off, a slider's value, a popup's row
  std::string group{};              // radio buttons of one choice
  int minimum = 0, maximum = 100;   // sliders
  std::vector<std::string> rows{};  // popup menus
};

// The settings the content optimizers read, as a new installation has them.
inline const std::vector<PrefsControl>& FactoryPrefs() {
  using enum Platform::ControlKind;
  static const std::vector<PrefsControl> controls{
      {CheckBox, "OptimizeJS",
       "Optimize script code (JavaScript, Java, VBscript, CFscript, Lasso, CSS, ASP, JSP, PHP, TPL, CSP)", 1},
      {CheckBox, "RemoveSpace", "Remove waste white space and tabs", 1},
      {RadioButton, "AllTabs", "All tabs", 1, "Tabs"},
      {RadioButton, "WasteTabs", "Only waste tabs", 0, "Tabs"},
      {CheckBox, "RemoveReturns", "Remove returns (CRs / CRLFs / LFs)", 1},
      {RadioButton, "AllReturns", "All returns", 1, "Returns"},
      {RadioButton, "WasteReturns", "Only waste returns", 0, "Returns"},
      {CheckBox, "RemoveCommentsJS", "Remove single-line script comments", 1},
      {CheckBox, "RemoveBlockCommentsJS", "Remove multi-line script comments", 1},
      {CheckBox, "RemoveCSScomments", "Remove also /* css comments */", 0},
      {CheckBox, "EncodeEmail", "Encode email addresses", 0},
      {CheckBox, "OptimizeJPEGimages", "Optimize JPEG images", 1},
      {CheckBox, "OptimizePNGimages", "Optimize PNG images", 1},
      {CheckBox, "ConvertPNG", "Convert PNGs without a mask or with a useless mask to JPEGs", 1},
      {PopupMenu, "PNGcompressionLevel", "", 1, "", 0, 100, {"1", "2", "3"}},
      {RadioButton, "CompressLow", "Level 1", 0, "PNGLevel"},
      {RadioButton, "CompressHigh", "Level 2", 1, "PNGLevel"},
      {RadioButton, "CompressVeryHigh", "Level 3", 0, "PNGLevel"},
      {Slider, "JPEGquality", "", 70, "", 40, 100},
  };
  return controls;
}

class PrefsStandIn {
 public:
  explicit PrefsStandIn(std::span<const PrefsControl> controls = FactoryPrefs()) {
    std::vector<Platform::ControlSpec> layout;
    std::map<std::string, bool> groupsMade;
    int top = 0;
    for (const PrefsControl& control : controls) {
      if (!control.group.empty() && !groupsMade[control.group]) {
        groupsMade[control.group] = true;
        layout.push_back(
            {.kind = Platform::ControlKind::GroupBox, .name = control.group, .bounds = {0, top, 400, 900}});
      }
      layout.push_back({.kind = control.kind,
                        .name = control.name,
                        .caption = control.caption,
                        .bounds = {10, top += 22, 380, 20},
                        .parent = control.group,
                        .value = control.value,
                        .rows = control.rows,
                        .minimum = control.minimum,
                        .maximum = control.maximum});
    }
    window_ = std::make_unique<Platform::Window>(
        Platform::WindowSettings{.className = "PrefsWindow", .title = "Preferences", .height = top + 30}, layout);
  }

  // Ticks or unticks a check box, chooses a radio button (1) or turns it
  // off (0), moves a slider, selects a popup row: as a click would, with
  // the control's events.
  void Set(const std::string& name, int value) {
    Platform::Control& control = window_->Find(name);
    if (auto* checkBox = dynamic_cast<Platform::CheckBox*>(&control)) return checkBox->SetValue(value != 0);
    if (auto* radioButton = dynamic_cast<Platform::RadioButton*>(&control)) return radioButton->SetValue(value != 0);
    if (auto* slider = dynamic_cast<Platform::Slider*>(&control)) return slider->SetValue(value);
    if (auto* popup = dynamic_cast<Platform::PopupMenu*>(&control)) return popup->SetListIndex(value);
    throw std::out_of_range(name + " is no setting");
  }

  Platform::Window& Window() { return *window_; }

 private:
  std::unique_ptr<Platform::Window> window_;
};

}  // namespace OptimizerTesting
