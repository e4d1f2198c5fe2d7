// The offer, made once across launches after a run over the entire web
// folder that met more than 100 PNG images, to optimize the web folder
// again at PNG compression level 3 for that one run. The main window's
// Timer7 reaches it by class name ("PNGlevel") and shows it modally; it
// ends only through its two buttons (Return and Escape press them) and is
// discarded when closed.
#pragma once

#include "platform/ui/PushButton.h"
#include "platform/ui/SingleWindow.h"
#include "platform/ui/StaticText.h"

class PNGlevel : public Platform::SingleWindow<PNGlevel> {
 public:
  Platform::StaticText& StaticText1 = Find<Platform::StaticText>("StaticText1");
  Platform::PushButton& PushButton1 = Find<Platform::PushButton>("PushButton1");
  Platform::PushButton& PushButton2 = Find<Platform::PushButton>("PushButton2");
  Platform::StaticText& StaticText2 = Find<Platform::StaticText>("StaticText2");

  void StaticText1_Open();
  // "Try It": the repeated run starts at level index 2 while the dialog is
  // still open; the Preferences window's level radios stay as they are.
  void PushButton1_Action();
  // "Cancel".
  void PushButton2_Action();

 private:
  friend class Platform::SingleWindow<PNGlevel>;
  PNGlevel();
};
