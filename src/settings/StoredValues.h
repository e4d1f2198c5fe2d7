// Loading a setting's stored value into its control of the Preferences
// window, as the control's Open handler does once when the window is
// built. The section and key are read from the controls' captions at that
// moment; while the text read is empty, the setting's older places are
// tried in order. A check box or radio button that is on by factory
// default is turned off only by "false", one that is off is turned on
// only by "true" (letter case ignored), so a missing entry gives the
// factory default. A slider takes the stored number, or its factory
// default when nothing usable is stored; a popup menu selects the stored
// row when it has one and otherwise keeps its selection.
#pragma once

#include <string>

namespace SettingsCatalogue {

// The section and key under which that control's setting is stored, read
// from the controls' captions now.
std::string StoredSection(const std::string& control);
std::string StoredKey(const std::string& control);
// The stored text of the setting held by that control, after the older
// places; empty when nothing is stored.
std::string StoredText(const std::string& control);
// Gives that control its stored value. Throws Platform::NilObjectException
// when the Preferences window or the control does not exist.
void LoadStoredValue(const std::string& control);
// Writes that control's value into the store under its section and key,
// read from the controls now: "true" or "false" for a check box or radio
// button, the number as decimal text for a slider or a popup menu's row.
void WriteStoredValue(const std::string& control);

}  // namespace SettingsCatalogue
