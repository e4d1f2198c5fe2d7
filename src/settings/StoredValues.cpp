/*
 * Moves a Preferences setting between its control and the application's preference store. Each
 * public function finds the setting's catalogue entry by control name and derives the section,
 * from its own text or its group box's caption. It derives the key from the control's caption, the
 * control's name or fixed text, then reads or writes through GlobalThings::AppPrefs. Reading tries
 * the current place and then each older place while the text is empty; writing uses only the
 * current place, so a value once written shadows the older ones. The control's runtime type (check
 * box, radio button, slider or popup menu) decides how text becomes a value and back.
 */
#include "settings/StoredValues.h"

#include "core/GlobalThings.h"
#include "core/PrefFileItem.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ControlLookup.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/Slider.h"
#include "settings/SettingsCatalogue.h"

#include <algorithm>
#include <stdexcept>

namespace SettingsCatalogue {
namespace {

template <class T>
T& PrefsControl(std::string_view name) {
  // Looks the control up by name in the Preferences window; the catalogue holds names as
  // string_view, so a string is built for the lookup.
  return Platform::ControlOf<T>(kPrefsWindow, std::string(name));
}

std::string Section(const Setting& setting) {
  if (!setting.section.empty()) return std::string(setting.section);
  // An empty section text files the setting under its group box's caption, as that caption reads
  // at the time of the call.
  return PrefsControl<Platform::GroupBox>(setting.group).Caption();
}

std::string Caption(const Setting& setting) {
  Platform::Control& control = PrefsControl<Platform::Control>(setting.control);
  if (auto* checkBox = dynamic_cast<Platform::CheckBox*>(&control)) return checkBox->Caption();
  if (auto* radioButton = dynamic_cast<Platform::RadioButton*>(&control)) return radioButton->Caption();
  // Only check boxes and radio buttons supply captions, so a caption-keyed setting on any other
  // control is a catalogue error and throws.
  throw std::logic_error(std::string(setting.control) + " has no caption to serve as its key");
}

std::string Key(const Setting& setting) {
  switch (setting.keyFrom) {
    case KeyFrom::Caption:
      return Caption(setting);
    case KeyFrom::Name:
      return std::string(setting.control);
    case KeyFrom::Fixed:
      return std::string(setting.key);
  }
  // Reached only by a keyFrom value outside the three listed ones.
  return {};
}

bool StoredBoolean(const Setting& setting, const std::string& text) {
  // Example: with a nonzero factory default, "", "yes" and "TRUE" all give true and only "false"
  // gives false; with a zero default only "true" gives true.
  return setting.factoryDefault != 0 ? !Platform::SameText(text, "false") : Platform::SameText(text, "true");
}

void ApplyToSlider(const Setting& setting, Platform::Slider& slider, const std::string& text) {
  const double stored = Platform::Val(text);
  // An empty text or a number under smallestKept counts as nothing stored and restores the factory
  // default.
  if (text.empty() || stored < setting.smallestKept) {
    slider.SetValue(setting.factoryDefault);
    return;
  }
  // Clamped before the conversion, so that any number in the file fits.
  const double inRange = std::clamp(stored, double(slider.Minimum()), double(slider.Maximum()));
  // Example: with range 0 to 100, text "250" sets 100 and "42.7" sets 42, because the cast drops
  // the fraction.
  slider.SetValue(static_cast<int>(inRange));
}

void ApplyToPopupMenu(Platform::PopupMenu& popup, const std::string& text) {
  const double row = Platform::Val(text);
  // A row such as -1 or ListCount leaves the current selection unchanged; "2.5" passes the test
  // and selects row 2.
  if (row >= 0 && row < popup.ListCount()) popup.SetListIndex(static_cast<int>(row));
}

}  // namespace

std::string StoredSection(const std::string& control) { return Section(Find(control)); }
std::string StoredKey(const std::string& control) { return Key(Find(control)); }

std::string StoredText(const std::string& control) {
  const Setting& setting = Find(control);
  const std::string section = Section(setting);
  const std::string key = Key(setting);
  std::string text = GlobalThings::AppPrefs->readItem(section, key);
  for (const OlderPlace& older : setting.olderPlaces) {
    if (!text.empty()) break;
    // An empty section or key in an older place stands for the current one, so an older place can
    // differ in its key alone or its section alone.
    text = GlobalThings::AppPrefs->readItem(older.section.empty() ? section : std::string(older.section),
                                            older.key.empty() ? key : std::string(older.key));
  }
  return text;
}

void LoadStoredValue(const std::string& control) {
  const Setting& setting = Find(control);
  Platform::Control& target = PrefsControl<Platform::Control>(control);
  const std::string text = StoredText(control);
  // Types are tried in a fixed order, check box first; a control of none of the four kinds throws,
  // since it has its own loader.
  if (auto* checkBox = dynamic_cast<Platform::CheckBox*>(&target)) {
    checkBox->SetValue(StoredBoolean(setting, text));
  } else if (auto* radioButton = dynamic_cast<Platform::RadioButton*>(&target)) {
    radioButton->SetValue(StoredBoolean(setting, text));
  } else if (auto* slider = dynamic_cast<Platform::Slider*>(&target)) {
    ApplyToSlider(setting, *slider, text);
  } else if (auto* popup = dynamic_cast<Platform::PopupMenu*>(&target)) {
    ApplyToPopupMenu(*popup, text);
  } else {
    throw std::logic_error(control + " has its own loader");
  }
}

void WriteStoredValue(const std::string& control) {
  const Setting& setting = Find(control);
  Platform::Control& source = PrefsControl<Platform::Control>(control);
  const std::string section = Section(setting);
  const std::string key = Key(setting);
  PrefFileItem& store = *GlobalThings::AppPrefs;
  if (auto* checkBox = dynamic_cast<Platform::CheckBox*>(&source)) {
    store.writeItemBoolean(section, key, checkBox->Value());
  } else if (auto* radioButton = dynamic_cast<Platform::RadioButton*>(&source)) {
    store.writeItemBoolean(section, key, radioButton->Value());
  } else if (auto* slider = dynamic_cast<Platform::Slider*>(&source)) {
    // Slider values and popup rows are written as decimal text, the form that ApplyToSlider and
    // ApplyToPopupMenu read back.
    store.writeItemString(section, key, Platform::Str(slider->Value()));
  } else if (auto* popup = dynamic_cast<Platform::PopupMenu*>(&source)) {
    store.writeItemString(section, key, Platform::Str(popup->ListIndex()));
  } else {
    throw std::logic_error(control + " has its own writer");
  }
}

}  // namespace SettingsCatalogue
