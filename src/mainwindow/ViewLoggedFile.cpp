// Viewing the optimized copy of the file that the selected Log row names:
// a page in the user's browser or in the HTML viewer, an image in the
// image viewer. The viewers lie above this window and are reached by their
// class names; each is placed and sized by ViewerPlacement.
#include "core/AppResources.h"
#include "core/GlobalThings.h"
#include "core/MessageModule.h"
#include "mainwindow/LoggedFile.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ViewerPlacement.h"
#include "platform/images/OpenAsPicture.h"
#include "platform/system/MainScreen.h"
#include "platform/text/Strings.h"
#include "platform/ui/Alert.h"
#include "platform/ui/ControlLookup.h"
#include "platform/ui/HTMLViewer.h"
#include "platform/ui/ScreenFit.h"
#include "settings/PrefsSettings.h"

#include <optional>
#include <stdexcept>

namespace {

constexpr int kCautionIcon = 1;
constexpr const char* kNotFound = "File not found.";

// What the path fields show in place of the Optimizer Output folder's path.
std::string ShownPath(const std::string& label) { return "Optimizer Output" + GlobalThings::sep + label; }

}  // namespace

void MainWindow::ViewButton_Action() { ViewPage(); }

void MainWindow::ViewPage() {
  try {
    LogItem = Platform::RTrim(LogItem);
    if (Platform::Right(LogItem, 1) == "*") LogItem = Platform::Left(LogItem, Platform::Len(LogItem) - 1);
    CurrentProcessString.SetText("");
    const std::string path = GlobalThings::savePath + LogItem;
    const Platform::FolderItemPtr file = LoggedFile::Resolve(GlobalThings::savePath, LogItem);
    if (file == nullptr) {
      MessageModule::Message(kNotFound, "", "Cancel", kCautionIcon);
      return;
    }
    if (!file->Exists()) {
      MessageModule::Message("Could not find the file \"" + path + "\".", "", "OK", kCautionIcon);
      return;
    }
    if (Platform::SameText(ViewButton.Caption(), "View &Image")) {
      ShowInImageWindow(file);
    } else if (PrefsSettings::IsOn("ViewPageInBrowser")) {
      // The browser gets the real path, percent-encoded, as data.
      if (Platform::SameText(AppResources::ViewURLwithSafari({Platform::FileURL(file->NativePath())}), "error"))
        MessageModule::Message("Safari could not load the web page.", "", "", kCautionIcon);
    } else {
      ShowInBrowserWindow(file);
    }
  } catch (const std::exception&) {
    Platform::MsgBox(kNotFound);
  }
}

void MainWindow::ShowInBrowserWindow(const Platform::FolderItemPtr& file) {
  using namespace GlobalThings;
  Platform::Window& viewer = Platform::WindowNamed("BrowserWindow");
  if (ViewerWidth != 0 && ViewerHeight != 0) {
    viewer.SetWidth(ViewerWidth);
    viewer.SetHeight(ViewerHeight);
  }
  if (ViewerLeft != 0 && ViewerTop != 0) ViewerPlacement::MoveTo(viewer, ViewerLeft, ViewerTop);
  CapitaliseWebFolderName();
  viewer.Find<Platform::EditField>("PathName").SetText(ShownPath(LogItem));
  viewer.Show();
  viewer.Find<Platform::HTMLViewer>("PageViewer").LoadPage(file);
}

void MainWindow::ShowInImageWindow(const Platform::FolderItemPtr& file) {
  using namespace GlobalThings;
  Platform::Window& viewer = Platform::WindowNamed("ImageWindow");
  if (iViewerLeft != 0 && iViewerTop != 0) ViewerPlacement::MoveTo(viewer, iViewerLeft, iViewerTop);
  CapitaliseWebFolderName();
  viewer.Find<Platform::EditField>("ImageName").SetText(ShownPath(LogItem));
  const std::optional<Platform::Picture> picture = Platform::OpenAsPicture(file->NativePath());
  if (!picture) throw std::runtime_error("not a picture");
  const Platform::ScreenGeometry screen = Platform::MainScreen();
  // The window's title and menu bars take their part of the screen too.
  const QSize outer = Platform::OuterSize(viewer);
  const ViewerPlacement::Size size = ViewerPlacement::ImageWindowSize(
      {picture->Width(), picture->Height()}, {screen.availableWidth - (outer.width() - viewer.Width()),
                                              screen.availableHeight - (outer.height() - viewer.Height())});
  viewer.SetWidth(size.width);
  viewer.SetHeight(size.height);
  // Made at the least size, it is centred again at the image's; Show keeps
  // a stored place on the screen.
  if (iViewerLeft == 0 || iViewerTop == 0) viewer.CenterOnMainScreen();
  viewer.Show();
  viewer.Find<Platform::HTMLViewer>("ImageViewer").LoadPage(file);
}

// The duplicate web folder bears the name in capitals when the setting
// asks for it; the file was found already, so only the shown path changes.
void MainWindow::CapitaliseWebFolderName() {
  if (!PrefsSettings::IsOn("CapDupWebFolderName")) return;
  LogItem = Platform::Replace(LogItem, GlobalThings::WebFolderName, Platform::Uppercase(GlobalThings::WebFolderName));
}
