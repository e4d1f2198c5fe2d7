#include "helpwindows/ImageWindow.h"

#include "core/ConfirmModule.h"
#include "core/GlobalThings.h"
#include "helpwindows/ViewerCommon.h"

namespace {

using namespace Platform;

// Not resizable by the user: the view operation sizes it to each image.
const WindowSettings kSettings = {
    .className = "ImageWindow",
    .title = "Image Viewer",
    .kind = WindowKind::Document,
    .width = 500,
    .height = 350,
    .minWidth = 500,
    .minHeight = 350,
    .resizable = false,
    .closeBox = false,
    .zoomBox = false,
    .placement = Placement::MainScreenCentre,
};

constexpr Color kPathGrey{229, 229, 229};

const ControlSpec kControls[] = {
    {.kind = ControlKind::HTMLViewer,
     .name = "ImageViewer",
     .bounds = {0, 0, 500, 300},
     .anchors = LockLeft | LockTop | LockRight | LockBottom},
    {.kind = ControlKind::PushButton,
     .name = "PushButton1",
     .caption = "Close",
     .bounds = {412, 312, 68, 20},
     .anchors = LockRight | LockBottom,
     .text = {.size = 12},
     .defaultButton = true},
    {.kind = ControlKind::StaticText,
     .name = "StaticText1",
     .caption = "File:",
     .bounds = {10, 312, 38, 20},
     .anchors = LockLeft | LockBottom,
     .text = {.size = 13, .color = Color{0, 0, 0}, .alignment = Alignment::Left}},
    {.kind = ControlKind::EditField,
     .name = "ImageName",
     .bounds = {49, 313, 280, 20},
     .anchors = LockLeft | LockRight | LockBottom,
     .text = {.size = 12, .color = Color{0, 0, 0}},
     .edit = {.readOnly = true, .border = true},
     .backColor = kPathGrey},
    {.kind = ControlKind::PushButton,
     .name = "HelpButton",
     .caption = "Help",
     .bounds = {341, 312, 58, 20},
     .anchors = LockRight | LockBottom,
     .text = {.size = 12}},
};

}  // namespace

ImageWindow::ImageWindow() : SingleWindow(kSettings, kControls) {
  PushButton1.Action = [this] { PushButton1_Action(); };
  HelpButton.Action = [this] { HelpButton_Action(); };
  ViewerCommon::BindPathField(ImageName, StaticText1);
  ViewerCommon::RunOnCloseRequests(*this, [this] { PushButton1_Action(); });
}

void ImageWindow::PushButton1_Action() {
  ViewerCommon::RunCloseSequence(
      *this, ImageViewer, Message3Shown,
      {.storeGeometry =
           [this] {
             GlobalThings::iViewerLeft = Left();
             GlobalThings::iViewerTop = Top();
           },
       .missingBlankPageNote = "If you put Quillmere back in the Quillmere folder, the Image Viewer will not show "
                               "any flicker when you open a new image.",
       .failureText = "A unexpected error occurred while displaying an image. Please wait when clicking OK does not "
                      "immediately remove this message."});
}

// The default button, "Cancel" (Return), does nothing; the cancel button,
// "Quit" (Escape), quits.
void ImageWindow::HelpButton_Action() {
  const bool cancel = ConfirmModule::Confirm(
      "If the image did not load in the Image Viewer or if it is displayed off center, a restart of Quillmere will "
      "help. Do you want to quit now?",
      "Sorry for this inconvenience. In a later version of Quillmere this issue may be resolved.", "Cancel", "Quit",
      1);
  if (!cancel) ViewerCommon::Quit();
}
