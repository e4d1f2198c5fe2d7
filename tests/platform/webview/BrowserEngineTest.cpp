// The real browser engine behind an HTML viewer: a page of the
// fixture site loads, reports its title and is drawn with its style sheet.
#include "CorpusFiles.h"
#include "platform/ui/HTMLViewer.h"
#include "platform/ui/Window.h"
#include "platform/webview/BrowserEngine.h"

#include <gtest/gtest.h>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <functional>

using namespace Platform;

#ifdef QUILLMERE_SANITIZE
// The engine's own code, built without the sanitizer, frees some of its
// objects with another size than it made them with; that is not ours to
// mend, and every other check stays on.
extern "C" const char* __asan_default_options() { return "new_delete_type_mismatch=0"; }
#endif

namespace {

const ControlSpec kViewerLayout[] = {
    {.kind = ControlKind::HTMLViewer, .name = "PageViewer", .bounds = {0, 0, 940, 566}},
};

// Runs the event loop until `done` holds or the deadline passes; the
// engine works in other processes and reports through the loop.
bool WaitFor(const std::function<bool()>& done, QDeadlineTimer deadline) {
  QEventLoop loop;
  QTimer check;
  QObject::connect(&check, &QTimer::timeout, &loop, [&] {
    if (done() || deadline.hasExpired()) loop.quit();
  });
  check.start(20);
  if (!done()) loop.exec();
  return done();
}

// Table headings are drawn on rgb(235,235,235); the page's text is black.
bool ShowsTheStyledTable(const QImage& image) {
  bool heading = false, text = false;
  for (int y = 0; y < image.height(); y += 2) {
    for (int x = 0; x < image.width(); x += 2) {
      const QRgb pixel = image.pixel(x, y);
      heading = heading || pixel == qRgb(235, 235, 235);
      text = text || qGray(pixel) < 64;
    }
  }
  return heading && text;
}

}  // namespace

TEST(BrowserEngine, ShowsACorpusPageWithItsTitleAndStyles) {
  UseBrowserEngineForHTMLViewers();
  Window window({.title = "HTML Viewer", .width = 940, .height = 566}, kViewerLayout);
  auto& viewer = window.Find<HTMLViewer>("PageViewer");
  std::string title, completed;
  int errors = 0;
  viewer.TitleChanged = [&](const std::string& text) { title = text; };
  viewer.DocumentComplete = [&](const std::string& url) { completed = url; };
  viewer.Error = [&](int, const std::string&) { ++errors; };
  window.Show();

  const FolderItemPtr page = FolderItem::FromPath(
      std::filesystem::path(TestSupport::FixtureSite() + "/html/tables/assessment-finished/planets-data.html")
          .lexically_normal());
  ASSERT_NE(page, nullptr);
  viewer.LoadPage(page);
  const QDeadlineTimer deadline(60000);
  ASSERT_TRUE(WaitFor([&] { return !completed.empty() || errors > 0; }, deadline));
  EXPECT_EQ(errors, 0);
  EXPECT_EQ(completed, FileURL(page->NativePath()));
  EXPECT_TRUE(WaitFor([&] { return title == "Planets data"; }, deadline)) << title;
  // Drawing follows the load in the engine's own time.
  EXPECT_TRUE(WaitFor([&] { return ShowsTheStyledTable(viewer.QtWidget()->grab().toImage()); }, deadline));
}

TEST(BrowserEngine, AMissingPageIsReportedAsAnError) {
  UseBrowserEngineForHTMLViewers();
  Window window({.width = 400, .height = 300}, kViewerLayout);
  auto& viewer = window.Find<HTMLViewer>("PageViewer");
  int errorNumber = 0;
  viewer.Error = [&](int number, const std::string&) { errorNumber = number; };
  viewer.LoadURL("file:///nonexistent-quillmere-page.html");
  EXPECT_TRUE(WaitFor([&] { return errorNumber != 0; }, QDeadlineTimer(60000)));
}
