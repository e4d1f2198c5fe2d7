// The HTML viewer control loads files and URLs through the installed
// engine and turns what the engine reports into the framework's events.
#include "FakeBrowserEngine.h"

#include "platform/ui/HTMLViewer.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>
#include <QWidget>

using namespace Platform;
using TestSupport::ScopedFakeBrowserEngine;

namespace {

// The viewer starts at 940 by 566 in a window of 940 by 620, leaving 54 pixels below it. It is
// locked on all four sides.
const ControlSpec kViewerLayout[] = {
    {.kind = ControlKind::HTMLViewer,
     .name = "PageViewer",
     .bounds = {0, 0, 940, 566},
     .anchors = LockLeft | LockTop | LockRight | LockBottom},
};

class ViewerWindow : public Window {
 public:
  // Each handler writes what it received into events, in arrival order, so a test can compare the
  // sequence directly.
  ViewerWindow()
      : Window({.title = "HTML Viewer", .width = 940, .height = 620}, kViewerLayout),
        PageViewer(Find<HTMLViewer>("PageViewer")) {
    PageViewer.DocumentBegin = [this](const std::string& url) { events.push_back("begin " + url); };
    PageViewer.DocumentComplete = [this](const std::string& url) { events.push_back("complete " + url); };
    PageViewer.TitleChanged = [this](const std::string& title) { events.push_back("title " + title); };
    PageViewer.Error = [this](int number, const std::string& text) {
      events.push_back("error " + std::to_string(number) + " " + text);
    };
    PageViewer.NewWindow = [this] { events.push_back("new window"); };
  }

  HTMLViewer& PageViewer;
  std::vector<std::string> events;
};

}  // namespace

TEST(HTMLViewer, LoadsAFileByItsURLAndFillsItsBoundsAsTheWindowGrows) {
  // The fake engine is installed before the window exists, so the viewer's browser is made by the
  // fake and appears in Browsers().
  ScopedFakeBrowserEngine engine;
  ViewerWindow window;
  window.Show();
  ASSERT_EQ(engine.Browsers().size(), 1u);
  const auto& browser = *engine.Browsers()[0];

  window.PageViewer.LoadPage(FolderItem::FromPath("/"));
  window.PageViewer.LoadPage(nullptr);
  window.PageViewer.LoadURL("https://example.org/a?b=c");
  EXPECT_EQ(browser.loaded, (std::vector<std::string>{"file:///", "https://example.org/a?b=c"}));

  window.SetWidth(1000);
  window.SetHeight(700);
  // Being locked on all sides keeps the 54-pixel gap below the viewer, so a window of 1000 by 700
  // gives a viewer of 1000 by 646.
  EXPECT_EQ(browser.Widget()->size(), QSize(1000, 646));
}

TEST(HTMLViewer, FileURLsEncodeWhatAPathMayHold) {
  // Each byte that is a space, "#", "%" or outside ASCII is percent-encoded, while the slashes
  // stay. "é" becomes its two UTF-8 bytes, %C3%A9, and "#1%" becomes %231%25.
  EXPECT_EQ(FileURL("/srv/My Site/caf\xc3\xa9 #1%.html"), "file:///srv/My%20Site/caf%C3%A9%20%231%25.html");
}

TEST(HTMLViewer, RaisesTheEnginesReportsAsItsEvents) {
  ScopedFakeBrowserEngine engine;
  ViewerWindow window;
  // This is the listener the viewer gave the fake browser. Calling it plays the engine's side of
  // the exchange.
  HTMLViewerListener& reports = engine.Browsers()[0]->Engine();
  reports.LoadBegan("file:///site/index.html");
  reports.TitleReported("Home");
  reports.LoadFinished("file:///site/index.html");
  reports.NewWindowRequested("file:///site/popup.html");
  reports.LoadFailed(-105, "net::ERR_NAME_NOT_RESOLVED");
  // The new-window report reaches the handler without its URL, so only "new window" is recorded.
  EXPECT_EQ(window.events,
            (std::vector<std::string>{"begin file:///site/index.html", "title Home", "complete file:///site/index.html",
                                      "new window", "error -105 net::ERR_NAME_NOT_RESOLVED"}));

  // Once the handler is cleared, a second request adds nothing, and events stays at five.
  window.PageViewer.NewWindow = nullptr;
  reports.NewWindowRequested("file:///site/popup.html");  // no handler: refused all the same
  EXPECT_EQ(window.events.size(), 5u);
}
