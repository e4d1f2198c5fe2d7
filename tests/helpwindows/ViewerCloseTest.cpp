// The viewers' Close sequence: the geometry each keeps, the blank page
// that empties the hidden viewer, the once-only note when the blank page
// is missing, and a close asked for by the window manager.
#include "ViewerFixture.h"

#include <QGuiApplication>
#include <QMainWindow>

#include <vector>

using namespace Platform;

namespace {

// The notes each viewer shows once when the blank page it loads on Close is missing.
const char* const kBrowserNote =
    "If you put Quillmere back in the Quillmere folder, the HTML Viewer will not show any flicker when you open a "
    "new web page.";
const char* const kImageNote =
    "If you put Quillmere back in the Quillmere folder, the Image Viewer will not show any flicker when you open a "
    "new image.";

// Gives a viewer known geometry that its Close is expected to store.
void PlaceAndShow(Window& window, int left, int top, int width, int height) {
  window.Show();
  window.SetWidth(width);
  window.SetHeight(height);
  window.SetLeft(left);
  window.SetTop(top);
}

// Message texts of the recorded requests, in the order they were asked.
std::vector<std::string> Messages(const ScopedDialogResponder& dialogs) {
  std::vector<std::string> messages;
  for (const DialogRequest& request : dialogs.Requests()) messages.push_back(request.message);
  return messages;
}

using ViewerCloseTest = ViewerFixture;

}  // namespace

// The HTML viewer's Close stores its left, top, width and height, hides the window and loads the
// blank page after the page shown; with the blank page present there is no note.
TEST_F(ViewerCloseTest, HTMLViewerStoresItsContentAreaAndEmptiesTheViewerWithTheBlankPage) {
  PutBlankPage();
  BrowserWindow& window = BrowserWindow::instance();
  PlaceAndShow(window, 123, 145, 640, 420);
  window.PageViewer.LoadURL("file:///site/index.html");
  window.PushButton1.Push();

  EXPECT_EQ(GlobalThings::ViewerLeft, 123);
  EXPECT_EQ(GlobalThings::ViewerTop, 145);
  EXPECT_EQ(GlobalThings::ViewerWidth, 640);
  EXPECT_EQ(GlobalThings::ViewerHeight, 420);
  EXPECT_FALSE(window.Visible());
  EXPECT_EQ(Browser().loaded, (std::vector<std::string>{"file:///site/index.html", BlankPageURL()}));
  EXPECT_TRUE(dialogs.Requests().empty());

  // Shown and closed again where it was, it stores the same place: the
  // frame adds nothing.
  window.Show();
  window.PushButton1.Push();
  EXPECT_EQ(GlobalThings::ViewerLeft, 123);
  EXPECT_EQ(GlobalThings::ViewerTop, 145);
}

// The image viewer's Close stores only iViewerLeft and iViewerTop and leaves the HTML viewer's
// four values at 0; its viewer gets the blank page as its only load.
TEST_F(ViewerCloseTest, ImageViewerStoresOnlyItsPlace) {
  PutBlankPage();
  ImageWindow& window = ImageWindow::instance();
  PlaceAndShow(window, 210, 95, 640, 480);
  window.PushButton1.Push();

  EXPECT_EQ(GlobalThings::iViewerLeft, 210);
  EXPECT_EQ(GlobalThings::iViewerTop, 95);
  EXPECT_EQ(GlobalThings::ViewerLeft, 0);
  EXPECT_EQ(GlobalThings::ViewerTop, 0);
  EXPECT_EQ(GlobalThings::ViewerWidth, 0);
  EXPECT_EQ(GlobalThings::ViewerHeight, 0);
  EXPECT_FALSE(window.Visible());
  EXPECT_EQ(Browser().loaded, std::vector<std::string>{BlankPageURL()});
}

// With no blank page, each viewer is closed three times. The note appears on the first Close only,
// recorded by the Message2Shown or Message3Shown flag, and nothing replaces the page that was
// shown.
TEST_F(ViewerCloseTest, WithoutTheBlankPageEachViewerNotesItOnceAndKeepsItsFile) {
  struct Case {
    const char* note;
    Window& window;
    HTMLViewer& viewer;
  };
  BrowserWindow& browser = BrowserWindow::instance();
  ImageWindow& image = ImageWindow::instance();
  const Case cases[] = {{kBrowserNote, browser, browser.PageViewer}, {kImageNote, image, image.ImageViewer}};
  for (const Case& c : cases) {
    // One responder per viewer, so each count covers that viewer's three closes.
    ScopedDialogResponder notes;
    c.viewer.LoadURL("file:///site/shown");
    for (int close = 0; close < 3; ++close) {
      c.window.Show();
      // Find looks the button up by name, so one loop serves both window types.
      c.window.Find<PushButton>("PushButton1").Push();
      EXPECT_FALSE(c.window.Visible());
    }
    ASSERT_EQ(notes.Requests().size(), 1u) << c.note;
    const DialogRequest& request = notes.Requests()[0];
    EXPECT_EQ(request.message, c.note);
    EXPECT_EQ(request.explanation, "This message is only shown once.");
    EXPECT_EQ(request.buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(request.icon, DialogIcon::Note);
  }
  // Each engine browser's only load is the page shown; the blank page was never loaded in its
  // place.
  EXPECT_EQ(engine.Browsers()[0]->loaded, std::vector<std::string>{"file:///site/shown"});
  EXPECT_EQ(engine.Browsers()[1]->loaded, std::vector<std::string>{"file:///site/shown"});
  EXPECT_TRUE(browser.Message2Shown);
  EXPECT_TRUE(image.Message3Shown);
}

// "Use Safari" closes the HTML viewer for good: the next one is a fresh
// window that notes the missing page again.
TEST_F(ViewerCloseTest, AFreshHTMLViewerNotesTheMissingBlankPageAgain) {
  // The first Close of this window shows the note once.
  BrowserWindow::instance().PushButton1.Push();
  // Answered in advance: a subwindow request asks this question, and this answer closes the viewer
  // for good.
  dialogs.Answer(
      "HTML Viewer does not support subwindows.\rIf you want to open a subwindow, you should select the "
      "option to view a web page in Safari. You can change the viewer setting under the Miscellenaous tab "
      "in Preferences. Do you want to do this now?",
      "Use Safari");
  Browser().Engine().NewWindowRequested("file:///site/popup.html");
  // Carries out the deletion, so the viewer no longer exists and instance() builds a new one.
  DeleteClosedWindows();
  ASSERT_FALSE(BrowserWindow::exists());

  BrowserWindow& fresh = BrowserWindow::instance();
  // The new window starts with both once-only flags clear.
  EXPECT_FALSE(fresh.Message1Shown);
  EXPECT_FALSE(fresh.Message2Shown);
  fresh.PushButton1.Push();
  fresh.PushButton1.Push();
  // The recorded messages are the note, the subwindow question, then the note once more from the
  // fresh window's first Close; its second Close adds nothing.
  EXPECT_EQ(Messages(dialogs), (std::vector<std::string>{kBrowserNote, dialogs.Requests()[1].message, kBrowserNote}));
}

// There is no close box; a close that the window manager asks for is the
// Close button's.
TEST_F(ViewerCloseTest, ACloseAskedByTheWindowManagerOnlyHidesAndStoresThePlace) {
  PutBlankPage();
  BrowserWindow& browser = BrowserWindow::instance();
  ImageWindow& image = ImageWindow::instance();
  PlaceAndShow(browser, 60, 70, 800, 600);
  PlaceAndShow(image, 80, 90, 500, 350);
  // close() asks through Qt as the window manager would. After the deletion pass both viewers
  // still exist and are not closed, yet their places are stored and the blank page is loaded.
  browser.QtWindow()->close();
  image.QtWindow()->close();
  DeleteClosedWindows();

  ASSERT_TRUE(BrowserWindow::exists());
  ASSERT_TRUE(ImageWindow::exists());
  EXPECT_FALSE(browser.IsClosed());
  EXPECT_FALSE(image.IsClosed());
  EXPECT_FALSE(browser.Visible());
  EXPECT_FALSE(image.Visible());
  EXPECT_EQ(GlobalThings::ViewerLeft, 60);
  EXPECT_EQ(GlobalThings::ViewerWidth, 800);
  EXPECT_EQ(GlobalThings::iViewerTop, 90);
  EXPECT_EQ(engine.Browsers()[0]->loaded, std::vector<std::string>{BlankPageURL()});
}

// Each path field pushes an arrow override cursor on mouse enter and removes it on exit, leaving
// none behind.
TEST_F(ViewerCloseTest, ThePathFieldShowsTheArrowWhileThePointerIsOverIt) {
  for (EditField* field : {&BrowserWindow::instance().PathName, &ImageWindow::instance().ImageName}) {
    field->MouseEnter();
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ArrowCursor);
    field->MouseExit();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  }
}
