#include "settings/PrefsSettings.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/ControlLookup.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/Slider.h"
#include "settings/SettingsCatalogue.h"

namespace PrefsSettings {

using SettingsCatalogue::kPrefsWindow;

bool IsOn(const std::string& controlName) {
  Platform::Control& control = Platform::ControlOf<Platform::Control>(kPrefsWindow, controlName);
  if (auto* checkBox = dynamic_cast<Platform::CheckBox*>(&control)) return checkBox->Value();
  if (auto* radioButton = dynamic_cast<Platform::RadioButton*>(&control)) return radioButton->Value();
  throw Platform::NilObjectException(controlName + " is neither a check box nor a radio button");
}

int SliderValue(const std::string& controlName) {
  return Platform::ControlOf<Platform::Slider>(kPrefsWindow, controlName).Value();
}

int ListIndex(const std::string& controlName) {
  return Platform::ControlOf<Platform::PopupMenu>(kPrefsWindow, controlName).ListIndex();
}

}  // namespace PrefsSettings
