// The image viewer as the main window's View Image button opens it for the
// image QUILLMERE_SHOW_IMAGE names (placed and sized for it, with the real
// browser engine), until its Close is pressed.
#include "MainWindowFixture.h"

#include "helpwindows/ImageWindow.h"
#include "platform/ui/WindowAccessors.h"
#include "platform/webview/BrowserEngine.h"

#include <QEventLoop>

#include <filesystem>
#include <string>

using ImageViewerOnScreen = FreshMainWindow;

TEST_F(ImageViewerOnScreen, StaysUpUntilClosed) {
  const std::filesystem::path image = std::filesystem::absolute(qgetenv("QUILLMERE_SHOW_IMAGE").toStdString());
  ASSERT_TRUE(std::filesystem::is_regular_file(image)) << "QUILLMERE_SHOW_IMAGE names an image file";
  Platform::UseBrowserEngineForHTMLViewers();
  Platform::RegisterWindowAccessor("ImageWindow", []() -> Platform::Window& { return ImageWindow::instance(); });
  GlobalThings::brk.assign(1, '\r');
  GlobalThings::sep.assign(1, '/');
  MainWindow& main = MainWindow::instance();
  main.Show();
  // Opening, the main window resolves Log labels below the Optimizer Output folder.
  GlobalThings::savePath = image.parent_path().string();
  GlobalThings::savePath += GlobalThings::sep;
  main.LogItem = image.filename().string();
  main.ViewButton.SetCaption("View &Image");
  main.ViewButton.SetEnabled(true);
  main.ViewButton.Push();
  QEventLoop loop;
  ImageWindow::instance().PushButton1.Action = [&] { loop.quit(); };
  loop.exec();
}
