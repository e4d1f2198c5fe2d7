/*
 * Reads setting values from the Preferences window's controls at each call. Switches asked for by
 * name share one Switch per name, kept in a static map, so only the first request for a name
 * creates its lookup. Sliders, popup menus and list boxes are looked up through
 * Platform::ControlOf on every call.
 */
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

// A switch asked for by name is found in the window once and kept.
const Switch& SwitchNamed(std::string_view controlName) {
  // Entries are never erased, so the returned reference stays valid while the map grows by one
  // Switch per distinct name; equal_to<> lets find take the string_view as it is.
  static std::unordered_map<std::string, Switch, Platform::NameHash, std::equal_to<>> kept;
  auto found = kept.find(controlName);
  if (found == kept.end()) found = kept.try_emplace(std::string(controlName), controlName).first;
  return found->second;
}

}  // namespace

bool Switch::IsOn() const {
  Platform::Control& control = control_.Get();
  // The control's kind decides which cast reads its value; any other kind, a slider for example,
  // throws the same exception type as a missing control does.
  switch (control.Kind()) {
    case Platform::ControlKind::CheckBox:
      return static_cast<Platform::CheckBox&>(control).Value();
    case Platform::ControlKind::RadioButton:
      return static_cast<Platform::RadioButton&>(control).Value();
    default:
      throw Platform::NilObjectException(control.Name() + " is neither a check box nor a radio button");
  }
}

bool IsOn(std::string_view controlName) { return SwitchNamed(controlName).IsOn(); }

bool IsEnabled(std::string_view controlName) { return SwitchNamed(controlName).IsEnabled(); }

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

bool AnyRow(const std::string& controlName, const std::function<bool(const std::string&)>& test) {
  const Platform::ListBox& list = Platform::ControlOf<Platform::ListBox>(kPrefsWindow, controlName);
  const int count = list.ListCount();
  // The test stops at the first row that passes; an empty list gives false.
  for (int row = 0; row < count; ++row) {
    if (test(list.List(row))) return true;
  }
  return false;
}

}  // namespace PrefsSettings
