// What a layout test reads as a control's caption: a label's or a field's
// text, a button's caption; empty for kinds that carry none.
#pragma once

#include "platform/ui/CheckBox.h"
#include "platform/ui/EditField.h"
#include "platform/ui/PushButton.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/StaticText.h"

#include <string>

namespace TestSupport {

inline std::string CaptionOf(const Platform::Control& control) {
  using namespace Platform;
  if (auto* text = dynamic_cast<const StaticText*>(&control)) return text->Text();
  if (auto* field = dynamic_cast<const EditField*>(&control)) return field->Text();
  if (auto* button = dynamic_cast<const PushButton*>(&control)) return button->Caption();
  if (auto* box = dynamic_cast<const CheckBox*>(&control)) return box->Caption();
  if (auto* radio = dynamic_cast<const RadioButton*>(&control)) return radio->Caption();
  return "";
}

}  // namespace TestSupport
