#include "settings/PrefsSettings.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/ControlLookup.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/Slider.h"
#include "settings/SettingsCatalogue.h"

namespace PrefsSettings {

using SettingsCatalogue::kPrefsWindow;

bool IsOn(std::string_view controlName) {
  Platform::Control& control = Platform::ControlOf<Platform::Control>(kPrefsWindow, controlName);
  if (auto* checkBox = dynamic_cast<Platform::CheckBox*>(&control)) return checkBox->Value();
  if (auto* radioButton = dynamic_cast<Platform::RadioButton*>(&control)) return radioButton->Value();
  throw Platform::NilObjectException(std::string(controlName) + " is neither a check box nor a radio button");
}

bool IsEnabled(std::string_view controlName) {
  return Platform::ControlOf<Platform::Control>(kPrefsWindow, controlName).Enabled();
}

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
