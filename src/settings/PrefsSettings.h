// Reading a setting: every setting is a control of the Preferences window,
// which lives (hidden) as long as the program runs. Modules read the
// control's value at the moment of use and keep no copy, so a change the
// user saves applies to the very next file. A missing window or control
// throws Platform::NilObjectException.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace PrefsSettings {

// The value of the check box or radio button of that name.
bool IsOn(std::string_view controlName);
// Whether the control of that name is enabled: a setting the window has
// switched off for now counts as off for the passes that ask.
bool IsEnabled(std::string_view controlName);
// The value of the slider of that name.
int SliderValue(const std::string& controlName);
// The selected row of the popup menu of that name (-1 for none).
int ListIndex(const std::string& controlName);
// The texts of the list box of that name, row by row (its first column).
std::vector<std::string> ListRows(const std::string& controlName);

}  // namespace PrefsSettings
