/*
 * Runs the image viewer window. The constructor binds its two buttons, ties the path field to its
 * label and sends close requests to the Close button's handler, which runs the shared close
 * sequence with this window's texts. Its Help button offers only to quit.
 */
#include "helpwindows/ImageWindow.h"

#include "core/ConfirmModule.h"
#include "core/GlobalThings.h"
#include "helpwindows/ViewerCommon.h"
#include "helpwindows/ViewerLayout.h"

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

// There is no separator.
const ControlSpec kControls[] = {
    ViewerLayout::ViewerRow("ImageViewer", {0, 0, 500, 300}),
    ViewerLayout::CloseButtonRow({412, 312, 68, 20}),
    ViewerLayout::FileLabelRow({10, 312, 38, 20}),
    ViewerLayout::PathFieldRow("ImageName", {49, 313, 280, 20}),
    ViewerLayout::HelpButtonRow({341, 312, 58, 20}),
};

}  // namespace

// Unlike the HTML viewer, this window binds no error or new-window handler to its viewer.
ImageWindow::ImageWindow() : SingleWindow(kSettings, kControls) {
  PushButton1.Action = [this] { PushButton1_Action(); };
  HelpButton.Action = [this] { HelpButton_Action(); };
  ViewerCommon::BindPathField(ImageName, StaticText1);
  ViewerCommon::RunOnCloseRequests(*this, [this] { PushButton1_Action(); });
}

// Only left and top are stored, because the window's size follows each image.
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
      "Sorry for this inconvenience. In a later version of Quillmere this issue may be resolved.", "Cancel", "Quit", 1);
  if (!cancel) ViewerCommon::Quit();
}
