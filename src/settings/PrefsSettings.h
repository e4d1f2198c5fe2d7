// Reading a setting: every setting is a control of the Preferences window,
// which lives (hidden) as long as the program runs. Modules read the
// control's value at the moment of use and keep no copy, so a change the
// user saves applies to the very next file. A missing window or control
// throws Platform::NilObjectException.
#pragma once

#include "platform/ui/ControlLookup.h"
#include "settings/SettingsCatalogue.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace PrefsSettings {

// A check box or radio button of the window, for a caller that reads it
// again and again (a pass asks on every page): kept in a static, it finds
// its control by name only when the window's roster has changed since, so
// a window built again is followed, and reads the value at each call.
class Switch {
 public:
  explicit Switch(std::string_view controlName) : control_(SettingsCatalogue::kPrefsWindow, controlName) {}

  // The value of the check box or radio button.
  bool IsOn() const;
  // Whether the control is enabled: a setting the window has switched off
  // for now counts as off for the passes that ask.
  bool IsEnabled() const { return control_.Get().Enabled(); }

 private:
  Platform::NamedControl<Platform::Control> control_;
};

// The same for a control named at the moment of use.
bool IsOn(std::string_view controlName);
bool IsEnabled(std::string_view controlName);
// The value of the slider of that name.
int SliderValue(const std::string& controlName);
// The selected row of the popup menu of that name (-1 for none).
int ListIndex(const std::string& controlName);
// The texts of the list box of that name, row by row (its first column).
std::vector<std::string> ListRows(const std::string& controlName);
// Whether a text of that list box passes the test, asked row by row
// without copying the list (the file test asks it for every file).
bool AnyRow(const std::string& controlName, const std::function<bool(const std::string&)>& test);

}  // namespace PrefsSettings
