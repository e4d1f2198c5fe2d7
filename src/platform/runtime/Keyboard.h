// The modifier keys held down at this moment, asked of the window system
// rather than taken from the last input event, so that a command can ask
// whether Alt (the Option key of the keyboards the program was first
// written for) is held while it runs.
#pragma once

namespace Platform {

struct ModifierKeys {
  bool shift = false;
  bool control = false;
  bool alt = false;
  bool meta = false;
};

ModifierKeys CurrentModifierKeys();

}  // namespace Platform
