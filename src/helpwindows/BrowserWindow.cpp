/*
 * Runs the HTML viewer window. The constructor binds its buttons and viewer events, ties the path
 * field to its label and sends close requests to the Close button's handler. That handler passes
 * the shared close sequence this window's geometry store and texts. Both of its questions offer to
 * view pages in the browser instead; that answer turns on the preference, has the main window view
 * the page again through ViewPage, and closes this window.
 */
#include "helpwindows/BrowserWindow.h"

#include "core/ConfirmModule.h"
#include "core/GlobalThings.h"
#include "core/MessageModule.h"
#include "helpwindows/ViewerCommon.h"
#include "helpwindows/ViewerLayout.h"
#include "prefswindow/PrefsWindow.h"
#include "settings/FileNameTests.h"

namespace {

using namespace Platform;

// It can be resized down to 630 by 410 but has no close box; its Close button hides it.
const WindowSettings kSettings = {
    .className = "BrowserWindow",
    .title = "HTML Viewer",
    .kind = WindowKind::Document,
    .width = 940,
    .height = 620,
    .minWidth = 630,
    .minHeight = 410,
    .resizable = true,
    .closeBox = false,
    .placement = Placement::MainScreenCentre,
};

// The separator is anchored left, right and bottom, so it stretches with the width and keeps to
// the bottom edge as the window is resized.
const ControlSpec kControls[] = {
    ViewerLayout::ViewerRow("PageViewer", {0, 0, 940, 566}),
    ViewerLayout::CloseButtonRow({846, 582, 68, 20}),
    {.kind = ControlKind::Separator,
     .name = "Separator1",
     .bounds = {0, 566, 940, 4},
     .anchors = LockLeft | LockRight | LockBottom},
    ViewerLayout::FileLabelRow({22, 582, 38, 20}),
    ViewerLayout::PathFieldRow("PathName", {61, 583, 690, 20}),
    ViewerLayout::HelpButtonRow({769, 582, 58, 20}),
};

}  // namespace

BrowserWindow::BrowserWindow() : SingleWindow(kSettings, kControls) {
  PushButton1.Action = [this] { PushButton1_Action(); };
  PageViewer.Error = [this](int, const std::string&) { PageViewer_Error(); };
  PageViewer.NewWindow = [this] { PageViewer_NewWindow(); };
  HelpButton.Action = [this] { HelpButton_Action(); };
  ViewerCommon::BindPathField(PathName, StaticText1);
  ViewerCommon::RunOnCloseRequests(*this, [this] { PushButton1_Action(); });
}

// Unlike the image viewer, this window stores its height and width as well as its place, since the
// user may resize it.
void BrowserWindow::PushButton1_Action() {
  ViewerCommon::RunCloseSequence(
      *this, PageViewer, Message2Shown,
      {.storeGeometry =
           [this] {
             GlobalThings::ViewerLeft = Left();
             GlobalThings::ViewerTop = Top();
             GlobalThings::ViewerHeight = Height();
             GlobalThings::ViewerWidth = Width();
           },
       .missingBlankPageNote = "If you put Quillmere back in the Quillmere folder, the HTML Viewer will not show any "
                               "flicker when you open a new web page.",
       .failureText = "A unexpected error occurred while displaying a web page. Please wait when clicking OK does "
                      "not immediately remove this message."});
}

void BrowserWindow::PageViewer_Error() {
  MessageModule::Message(
      "An unexpected error prevented the web page from being loaded in the HTML Viewer. A restart of Quillmere will "
      "help.",
      "If this error occurs too often, you may select your browser for viewing web pages. See the Miscellaneous tab "
      "in " +
          GlobalThings::Prefs() + ".",
      "OK", 1);
}

// The engine refuses the window whatever the answer.
void BrowserWindow::PageViewer_NewWindow() {
  // The flag is set before the question, so a Cancel also keeps this instance from asking again.
  if (Message1Shown) return;
  Message1Shown = true;
  const bool useSafari = ConfirmModule::Confirm(
      "HTML Viewer does not support subwindows." + GlobalThings::brk +
          "If you want to open a subwindow, you should select the option to view a web page in Safari. You can "
          "change the viewer setting under the Miscellenaous tab in Preferences. Do you want to do this now?",
      "This message is only shown once.", "Use Safari", "Cancel", 1);
  if (useSafari) UseSafari();
}

void BrowserWindow::HelpButton_Action() {
  // The flag is set only for this question and reset after it. A false answer quits only if the
  // flag has been cleared by the time Confirm returns; while it is still set, nothing more
  // happens.
  GlobalThings::ExtraCancelButton = true;
  const bool useSafari = ConfirmModule::Confirm(
      "If the web page did not load in the HTML Viewer or if it is displayed off center, a restart of Quillmere will "
      "help." +
          GlobalThings::brk + GlobalThings::brk +
          "If such an error occurs too often, you may prefer to view your optimized pages in Safari. You can change "
          "the viewer setting under the Miscellaneous tab in " +
          GlobalThings::Prefs() + ". Do you want to do this now or would you rather quit and restart Quillmere?",
      "If you use FileVault, viewing with Safari will not work. In that case you should quit." + GlobalThings::brk +
          "Sorry for this inconvenience. In a later version of Quillmere this issue may be resolved.",
      "Use Safari", "Quit", 1);
  if (useSafari) {
    UseSafari();
  } else if (!GlobalThings::ExtraCancelButton) {
    ViewerCommon::Quit();
  }
  GlobalThings::ExtraCancelButton = false;
}

void BrowserWindow::UseSafari() {
  // The preference is turned on before ViewPage runs, so the view operation finds the browser
  // setting; ViewPage may be empty, and then it is skipped.
  PrefsWindow::instance().ViewPageInBrowser.SetValue(true);
  if (ViewPage) ViewPage();
  Close();
}
