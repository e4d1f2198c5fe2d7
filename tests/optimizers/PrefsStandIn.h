#pragma once

// A stand-in for the Preferences window while an optimizer test runs: a
// window of class "PrefsWindow" holding the controls the optimizers read,
// by their names, at their factory settings. The optimizers find it as
// they find the real window, so a test changes a setting by setting the
// control. Only one may live at a time.

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/CheckBox.h"
#include "platform/ui/ControlSpec.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/Window.h"

namespace OptimizerTesting {

struct PrefsControl {
  Platform::ControlKind kind;
  std::string name;
  int value;
  // Radio buttons group by the control they lie in, so each pair of
  // partners has a group box of its own.
  std::string parent{};
};

// The controls the optimizers read, with their factory settings.
inline const std::vector<PrefsControl>& PrefsControls() {
  using enum Platform::ControlKind;
  static const std::vector<PrefsControl> controls = {
      {CheckBox, "OptimizeJS", 1},
      {CheckBox, "RemoveSpace", 1},
      {GroupBox, "TabsGroup", 0},
      {RadioButton, "AllTabs", 1, "TabsGroup"},
      {RadioButton, "WasteTabs", 0, "TabsGroup"},
      {CheckBox, "RemoveReturns", 1},
      {GroupBox, "ReturnsGroup", 0},
      {RadioButton, "AllReturns", 1, "ReturnsGroup"},
      {RadioButton, "WasteReturns", 0, "ReturnsGroup"},
      {CheckBox, "RemoveCommentsJS", 1},
      {CheckBox, "RemoveBlockCommentsJS", 1},
      {CheckBox, "RemoveCSScomments", 0},
      {CheckBox, "EncodeEmail", 0},
      {CheckBox, "OptimizeJPEGimages", 1},
      {CheckBox, "OptimizePNGimages", 1},
      {CheckBox, "ConvertPNG", 1},
      {Slider, "JPEGquality", 70},
      {PopupMenu, "PNGcompressionLevel", 1},
  };
  return controls;
}

inline std::vector<Platform::ControlSpec> PrefsLayout() {
  std::vector<Platform::ControlSpec> layout;
  int top = 0;
  for (const PrefsControl& control : PrefsControls()) {
    Platform::ControlSpec spec{.kind = control.kind,
                               .name = control.name,
                               .bounds = {0, top, 200, 20},
                               .parent = control.parent,
                               .value = control.value};
    if (control.kind == Platform::ControlKind::Slider) {
      spec.minimum = 40;
      spec.maximum = 100;
    }
    if (control.kind == Platform::ControlKind::PopupMenu) spec.rows = {"1", "2", "3"};
    layout.push_back(spec);
    top += 20;
  }
  return layout;
}

class PrefsStandIn {
 public:
  PrefsStandIn() : window_({.className = "PrefsWindow"}, PrefsLayout()) {}

  // Sets a check box, or a radio button (turning on one partner turns the
  // other off).
  void Set(const std::string& name, bool on) {
    Platform::Control& control = window_.Find(name);
    if (auto* checkBox = dynamic_cast<Platform::CheckBox*>(&control)) return checkBox->SetValue(on);
    window_.Find<Platform::RadioButton>(name).SetValue(on);
  }

  Platform::Window& Window() { return window_; }

 private:
  Platform::Window window_;
};

}  // namespace OptimizerTesting
