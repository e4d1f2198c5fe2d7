// A stand-in for the Preferences window's Filters tab in tests of the name
// tests: a window of class "PrefsWindow" with the File Extensions list (the
// factory rows unless a test passes its own) and the check boxes
// CaseSensitive and NestedFolders, both on as on a new installation.
#pragma once

#include "platform/ui/CheckBox.h"
#include "platform/ui/ControlSpec.h"
#include "platform/ui/Window.h"
#include "settings/SettingsCatalogue.h"

#include <memory>
#include <string>
#include <vector>

namespace SettingsTesting {

class FiltersStandIn {
 public:
  explicit FiltersStandIn(std::vector<std::string> extensions = SettingsCatalogue::FactoryExtensions()) {
    using Platform::ControlKind;
    const Platform::ControlSpec layout[] = {
        {.kind = ControlKind::ListBox, .name = "FileExtensions", .bounds = {10, 10, 90, 260}, .rows = extensions},
        {.kind = ControlKind::CheckBox,
         .name = "CaseSensitive",
         .caption = "Case sensitive",
         .bounds = {110, 10, 130, 20},
         .value = 1},
        {.kind = ControlKind::CheckBox,
         .name = "NestedFolders",
         .caption = "Support nested folders",
         .bounds = {110, 40, 150, 20},
         .value = 1},
    };
    window_ = std::make_unique<Platform::Window>(Platform::WindowSettings{.className = "PrefsWindow"}, layout);
  }

  void SetCaseSensitive(bool on) { window_->Find<Platform::CheckBox>("CaseSensitive").SetValue(on); }
  void SetNestedFolders(bool on) { window_->Find<Platform::CheckBox>("NestedFolders").SetValue(on); }

 private:
  std::unique_ptr<Platform::Window> window_;
};

}  // namespace SettingsTesting
