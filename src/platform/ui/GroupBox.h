// A group box: a frame with a caption. Hiding it hides the controls in it.
#pragma once

#include "platform/ui/Control.h"

class QGroupBox;

namespace Platform {

class GroupBox : public Control {
 public:
  GroupBox(Window& window, const ControlSpec& controlSpec);

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);

 private:
  QGroupBox* box_;
  std::string caption_;
};

}  // namespace Platform
