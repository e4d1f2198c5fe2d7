// A push button. An "&" in its caption marks the access key; the window's
// default button answers Return and its cancel button Escape.
#pragma once

#include "platform/ui/Control.h"

#include <functional>

class QPushButton;

namespace Platform {

class PushButton : public Control {
 public:
  PushButton(Window& window, const ControlSpec& controlSpec);

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  bool IsDefault() const { return default_; }
  void SetDefault(bool isDefault);
  bool IsCancel() const { return cancel_; }
  void SetCancel(bool isCancel) { cancel_ = isCancel; }

  // Runs the Action handler as a click does.
  void Push();

  std::function<void()> Action;

 private:
  QPushButton* button_;
  std::string caption_;
  bool default_ = false;
  bool cancel_ = false;
};

}  // namespace Platform
