// The HTML viewer and the image viewer side by side with the real browser
// engine, the page and the image QUILLMERE_SHOW_VIEWERS names ("page:image"),
// until the HTML viewer is closed. The image viewer is sized as the main
// window's view operation sizes it: the image, 54 taller for the bottom
// bar, at least 500 by 350.
#include "core/GlobalThings.h"
#include "helpwindows/BrowserWindow.h"
#include "helpwindows/ImageWindow.h"
#include "platform/files/FolderItem.h"
#include "platform/webview/BrowserEngine.h"

#include <gtest/gtest.h>
#include <QEventLoop>
#include <QImageReader>

#include <algorithm>
#include <filesystem>
#include <string>

using namespace Platform;

TEST(ViewersOnScreen, StayUpUntilTheHTMLViewerIsClosed) {
  const QList<QByteArray> files = qgetenv("QUILLMERE_SHOW_VIEWERS").split(':');
  ASSERT_EQ(files.size(), 2) << "QUILLMERE_SHOW_VIEWERS names a page and an image, separated by \":\"";
  UseBrowserEngineForHTMLViewers();
  GlobalThings::brk.assign(1, '\r');
  const FolderItemPtr page = FolderItem::FromPath(std::filesystem::absolute(files[0].toStdString()).string());
  const FolderItemPtr image = FolderItem::FromPath(std::filesystem::absolute(files[1].toStdString()).string());
  ASSERT_TRUE(page && image);
  const QSize size = QImageReader(QString::fromStdString(image->NativePath())).size();

  BrowserWindow& browser = BrowserWindow::instance();
  browser.SetWidth(760);
  browser.SetHeight(560);
  browser.SetLeft(10);
  browser.SetTop(40);
  browser.PathName.SetText("Optimizer Output/" + page->Name());
  browser.Show();
  browser.PageViewer.LoadPage(page);

  ImageWindow& viewer = ImageWindow::instance();
  viewer.SetWidth(std::max(size.width(), 500));
  viewer.SetHeight(std::max(size.height() + 54, 350));
  viewer.SetLeft(790);
  viewer.SetTop(40);
  viewer.ImageName.SetText("Optimizer Output/" + image->Name());
  viewer.Show();
  viewer.ImageViewer.LoadPage(image);

  QEventLoop loop;
  browser.PushButton1.Action = [&] { loop.quit(); };
  loop.exec();
}
