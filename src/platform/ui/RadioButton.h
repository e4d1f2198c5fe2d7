// A radio button. Radio buttons that lie in the same control (or on the same
// page of a panel, or directly in the window) form one group: turning one
// on turns the others off. A group may have no button on, and code may turn
// any button off. The Action of every button whose value changed runs, as
// for a click: first those turned off, then the one turned on, so each
// handler sees the group as it ends up.
#pragma once

#include "platform/ui/Control.h"

#include <functional>
#include <vector>

class QRadioButton;

namespace Platform {

class RadioButton : public Control {
 public:
  RadioButton(Window& window, const ControlSpec& controlSpec);

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  bool Value() const;
  void SetValue(bool value);

  std::function<void()> Action;

 private:
  std::vector<RadioButton*> Partners() const;
  void Mark(bool value);

  QRadioButton* button_;
  std::string caption_;
};

}  // namespace Platform
