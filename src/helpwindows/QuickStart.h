// The Quick Start window: a short fixed text for a new user in a read-only
// field, which "Save..." keeps as a plain text file. One window at most,
// `QuickStart::instance()`, built hidden and shown by its opener; "Close" or
// the close box destroys it, and the next opening builds it afresh.
#pragma once

#include "platform/ui/EditField.h"
#include "platform/ui/PushButton.h"
#include "platform/ui/SingleWindow.h"

class QuickStart : public Platform::SingleWindow<QuickStart> {
 public:
  QuickStart();

  Platform::EditField& theText = Find<Platform::EditField>("theText");
  Platform::PushButton& PushButton1 = Find<Platform::PushButton>("PushButton1");
  Platform::PushButton& PushButton2 = Find<Platform::PushButton>("PushButton2");

  void PushButton1_Action();
  void PushButton2_Action();
};
