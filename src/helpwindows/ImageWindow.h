// The image viewer: one optimized image shown inside the program. The main
// window's view operation places it, sizes it to the image, fills its path
// field, shows it and loads the image into its viewer; the Close button
// hides it again. There is one, reached as ImageWindow::instance(), built
// hidden on first use; nothing closes it before the program quits.
#pragma once

#include "platform/ui/EditField.h"
#include "platform/ui/HTMLViewer.h"
#include "platform/ui/PushButton.h"
#include "platform/ui/SingleWindow.h"
#include "platform/ui/StaticText.h"

class ImageWindow : public Platform::SingleWindow<ImageWindow> {
 public:
  // This instance has shown the note about the missing blank page: as the
  // window lives until quit, at most once per launch.
  bool Message3Shown = false;

  Platform::HTMLViewer& ImageViewer = Find<Platform::HTMLViewer>("ImageViewer");
  Platform::PushButton& PushButton1 = Find<Platform::PushButton>("PushButton1");
  Platform::StaticText& StaticText1 = Find<Platform::StaticText>("StaticText1");
  Platform::EditField& ImageName = Find<Platform::EditField>("ImageName");
  Platform::PushButton& HelpButton = Find<Platform::PushButton>("HelpButton");

 private:
  friend class Platform::SingleWindow<ImageWindow>;
  ImageWindow();

  void PushButton1_Action();
  void HelpButton_Action();
};
