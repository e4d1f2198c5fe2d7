// A check box. Its Action runs whenever its value changes, by a click or
// from code, and not when code sets the value it already has.
#pragma once

#include "platform/ui/Control.h"

#include <functional>

class QCheckBox;

namespace Platform {

class CheckBox : public Control {
 public:
  CheckBox(Window& window, const ControlSpec& controlSpec);

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  bool Value() const;
  void SetValue(bool value);

  std::function<void()> Action;

 private:
  QCheckBox* box_;
  std::string caption_;
};

}  // namespace Platform
