/*
 * Reads and writes the values of the Preferences window's check boxes, radio buttons, edit fields
 * and popup menus as one TAB-joined text. Take and Apply both walk the controls through
 * ForEachTaken, so value n always pairs with the same control.
 */
#include "settings/ControlSnapshot.h"

#include "platform/text/Fields.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/EditField.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/Window.h"

#include <functional>

namespace ControlSnapshot {
namespace {

bool IsTaken(const Platform::Control& control) {
  return dynamic_cast<const Platform::CheckBox*>(&control) != nullptr ||
         dynamic_cast<const Platform::RadioButton*>(&control) != nullptr ||
         dynamic_cast<const Platform::EditField*>(&control) != nullptr ||
         dynamic_cast<const Platform::PopupMenu*>(&control) != nullptr;
}

// Visits the controls taken, in control order, with their 1-based numbers.
void ForEachTaken(const Platform::Window& window, const std::function<void(Platform::Control&, int)>& visit) {
  // Holds the names of the controls taken so far, joined, so that a later control can be tested
  // against them.
  std::string namesTaken;
  int number = 0;
  for (Platform::Control* control : window.Controls()) {
    // A second control with the same name gets no number, so a repeated name adds no value.
    if (Platform::InStr(namesTaken, control->Name()) > 0 || !IsTaken(*control)) continue;
    namesTaken += control->Name();
    visit(*control, ++number);
  }
}

std::string ValueText(const Platform::Control& control) {
  if (auto* checkBox = dynamic_cast<const Platform::CheckBox*>(&control)) return checkBox->Value() ? "true" : "false";
  if (auto* radio = dynamic_cast<const Platform::RadioButton*>(&control)) return radio->Value() ? "true" : "false";
  if (auto* field = dynamic_cast<const Platform::EditField*>(&control)) return field->Text();
  // IsTaken lets only the four kinds through, so whatever is left here is a popup menu.
  return Platform::Str(static_cast<const Platform::PopupMenu&>(control).ListIndex());
}

void SetValue(Platform::Control& control, const std::string& value) {
  if (auto* checkBox = dynamic_cast<Platform::CheckBox*>(&control)) {
    checkBox->SetValue(Platform::SameText(value, "true"));
  } else if (auto* radio = dynamic_cast<Platform::RadioButton*>(&control)) {
    radio->SetValue(Platform::SameText(value, "true"));
  } else if (auto* field = dynamic_cast<Platform::EditField*>(&control)) {
    field->SetText(value);
  } else {
    auto& popup = static_cast<Platform::PopupMenu&>(control);
    // Val reads the number the value begins with, so "2abc" gives row 2. "-1", or a row beyond the
    // list, leaves the selection as it is.
    const double row = Platform::Val(value);
    if (row >= 0 && row < popup.ListCount()) popup.SetListIndex(static_cast<int>(row));
  }
}

}  // namespace

std::string Take(const Platform::Window& window) {
  std::string snapshot;
  ForEachTaken(window, [&snapshot](Platform::Control& control, int number) {
    // A TAB goes before every value but the first, so three controls give "a\tb\tc".
    if (number > 1) snapshot += '\t';
    snapshot += ValueText(control);
  });
  return snapshot;
}

void Apply(const Platform::Window& window, const std::string& snapshot) {
  const std::vector<std::string> values = Platform::SplitB(snapshot, "\t");
  ForEachTaken(window, [&values](Platform::Control& control, int number) {
    const auto index = static_cast<std::size_t>(number - 1);
    // A snapshot with fewer values than controls gives the extra controls empty text. That turns a
    // check box or radio button off and empties an edit field.
    SetValue(control, index < values.size() ? values[index] : std::string());
  });
}

}  // namespace ControlSnapshot
