#include "settings/PrefsSettings.h"

#include "platform/text/NameHash.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ControlLookup.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/Slider.h"
#include "settings/SettingsCatalogue.h"

#include <functional>
#include <string>
#include <unordered_map>

namespace PrefsSettings {

using SettingsCatalogue::kPrefsWindow;

namespace {

// The page passes ask for the same few dozen switches on every page; each
// is found in the window once and kept.
Platform::Control& SwitchNamed(std::string_view controlName) {
  static std::unordered_map<std::string, Platform::NamedControl<Platform::Control>, Platform::NameHash, std::equal_to<>>
      kept;
  auto found = kept.find(controlName);
  if (found == kept.end()) found = kept.try_emplace(std::string(controlName), kPrefsWindow, controlName).first;
  return found->second.Get();
}

}  // namespace

bool IsOn(std::string_view controlName) {
  Platform::Control& control = SwitchNamed(controlName);
  switch (control.Kind()) {
    case Platform::ControlKind::CheckBox:
      return static_cast<Platform::CheckBox&>(control).Value();
    case Platform::ControlKind::RadioButton:
      return static_cast<Platform::RadioButton&>(control).Value();
    default:
      throw Platform::NilObjectException(std::string(controlName) + " is neither a check box nor a radio button");
  }
}

bool IsEnabled(std::string_view controlName) { return SwitchNamed(controlName).Enabled(); }

int SliderValue(const std::string& controlName) {
  return Platform::ControlOf<Platform::Slider>(kPrefsWindow, controlName).Value();
}

int ListIndex(const std::string& controlName) {
  return Platform::ControlOf<Platform::PopupMenu>(kPrefsWindow, controlName).ListIndex();
}

std::vector<std::string> ListRows(const std::string& controlName) {
  const Platform::ListBox& list = Platform::ControlOf<Platform::ListBox>(kPrefsWindow, controlName);
  std::vector<std::string> rows;
  const int count = list.ListCount();
  rows.reserve(static_cast<std::size_t>(count));
  for (int row = 0; row < count; ++row) rows.push_back(list.List(row));
  return rows;
}

}  // namespace PrefsSettings
