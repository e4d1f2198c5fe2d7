// The snapshot of the Preferences window's settings that Cancel puts back
// and the quit command compares: the values of its check boxes, radio
// buttons, edit fields and popup menus, in the window's control order,
// joined by TAB. A check box or radio button gives "true" or "false", an
// edit field its text, a popup menu its selected row ("-1" for none).
//
// A control is passed over when its name occurs, letter case ignored,
// anywhere in the names of the controls taken before it, joined without a
// separator ("Case" after "CaseSensitive"), so the n-th value always
// belongs to the n-th control taken.
#pragma once

#include <string>

namespace Platform {
class Window;
}

namespace ControlSnapshot {

std::string Take(const Platform::Window& window);

// Gives each control taken its value again: a check box or radio button is
// on for "true" (letter case ignored), an edit field takes the text, a
// popup menu the row of the number the value begins with, unless there is
// no such row. Setting a value runs the control's change handler.
void Apply(const Platform::Window& window, const std::string& snapshot);

}  // namespace ControlSnapshot
