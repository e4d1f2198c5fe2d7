// Viewing the optimized copy of the file a Log row names: the label as a
// path, the browser's URL, the notices, and the viewer windows' place,
// size and path field. Stand-in viewers on the fake browser engine are
// registered under the viewers' class names.
#include "FakeBrowserEngine.h"
#include "UrlCatcher.h"
#include "WorkFixture.h"
#include "mainwindow/ViewerPlacement.h"
#include "platform/text/Strings.h"
#include "platform/ui/ControlLookup.h"
#include "platform/ui/HTMLViewer.h"
#include "platform/ui/ScreenFit.h"
#include "platform/ui/WindowAccessors.h"

#include <QGuiApplication>
#include <QImage>
#include <QMainWindow>
#include <QScreen>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// A window with the path field and the viewer that the view operation fills.
class StandInViewer : public Platform::Window {
 public:
  // The window is 600 by 400 and cannot be shrunk below 100 by 100. The viewer fills the top 360
  // points and the path field sits at 370. The browser and image viewers differ only in their
  // class, field and viewer names.
  StandInViewer(const char* className, const char* fieldName, const char* viewerName)
      : Window({.className = className, .width = 600, .height = 400, .minWidth = 100, .minHeight = 100},
               std::vector<Platform::ControlSpec>{
                   {.kind = Platform::ControlKind::HTMLViewer, .name = viewerName, .bounds = {0, 0, 600, 360}},
                   {.kind = Platform::ControlKind::EditField, .name = fieldName, .bounds = {0, 370, 600, 20}}}) {}
};

// Each is made the first time its accessor is asked for it. A null pointer after a View shows that
// no in-program viewer was made.
std::unique_ptr<StandInViewer> browserWindow, imageWindow;

class ViewLoggedFile : public WorkFixture {
 protected:
  void SetUp() override {
    WorkFixture::SetUp();
    // Every label is resolved below this folder, and the expected paths assume it.
    GlobalThings::savePath = Path("Optimizer Output/");
    Platform::RegisterWindowAccessor("BrowserWindow", []() -> Platform::Window& {
      if (!browserWindow) browserWindow = std::make_unique<StandInViewer>("BrowserWindow", "PathName", "PageViewer");
      return *browserWindow;
    });
    Platform::RegisterWindowAccessor("ImageWindow", []() -> Platform::Window& {
      if (!imageWindow) imageWindow = std::make_unique<StandInViewer>("ImageWindow", "ImageName", "ImageViewer");
      return *imageWindow;
    });
  }

  void TearDown() override {
    browserWindow.reset();
    imageWindow.reset();
    // The stored viewer frames are globals, so they are zeroed here; otherwise one row's frame
    // would carry into the next.
    GlobalThings::ViewerLeft = GlobalThings::ViewerTop = GlobalThings::ViewerWidth = GlobalThings::ViewerHeight = 0;
    GlobalThings::iViewerLeft = GlobalThings::iViewerTop = 0;
    WorkFixture::TearDown();
  }

  // Views the row with this label through the View button.
  void View(const std::string& label, const std::string& caption = "View &Page") {
    // The label goes into LogItem as the Log's row would put it there. The caption picks the page
    // or the image viewer; the button is enabled so that pushing it acts.
    main->LogItem = label;
    main->ViewButton.SetCaption(caption);
    main->ViewButton.SetEnabled(true);
    main->ViewButton.Push();
  }

  void SetSetting(const char* name, bool on) { prefs->Find<Platform::CheckBox>(name).SetValue(on); }

  std::vector<std::string> Messages() const {
    std::vector<std::string> messages;
    for (const auto& request : dialogs().Requests()) messages.push_back(request.message);
    return messages;
  }

  void MakePicture(const std::string& belowHome, int width, int height) const {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Writes a white PNG of the given size, so the image viewer has real dimensions to fit.
    ASSERT_TRUE(image.save(QString::fromStdString(Path(belowHome)), "PNG"));
  }

  // Lives as long as the fixture. Browsers() keeps every viewer the fake engine made, with the
  // URLs each one loaded.
  TestSupport::ScopedFakeBrowserEngine engine;
};

TEST_F(ViewLoggedFile, ALabelOpensItsOptimizedCopyInTheBrowserOrNothing) {
  struct Case {
    const char* name;
    std::string label;
    std::string file;          // below the Optimizer Output folder; empty: none is made
    std::string logItemAfter;  // the label as the operation leaves it
    std::string message;       // the notice shown, if any; "<path>" stands for the full path
  };
  // A star and the blanks after it are cut from the label, while blanks before the star stay in
  // the file name. A missing file and a missing folder give different notices. A label with ".."
  // or an empty component is refused even though it would reach the real website/site/page.html
  // made below.
  const Case cases[] = {
      {"a star and blanks after it", "page.html*   ", "page.html", "page.html", ""},
      {"blanks before the star stay", "page.html *", "page.html ", "page.html ", ""},
      {"a file deleted since", "site/gone.html", "", "site/gone.html", "Could not find the file \"<path>\"."},
      {"a folder deleted since", "site/old/page.html", "", "site/old/page.html", "File not found."},
      {"a way out of the folder", "site/../../website/site/page.html", "", "", "File not found."},
      {"an empty component", "site//page.html", "", "", "File not found."},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    const std::string output = Path("Optimizer Output/");
    // The full path in the notice is the output folder joined with the raw label, e.g. Optimizer
    // Output/site/gone.html.
    const std::string message = Platform::Replace(c.message, "<path>", output + c.label);
    if (!c.file.empty()) tree().MakeFile("home/Optimizer Output/" + c.file, "<p>");
    tree().MakeFile("home/website/site/page.html", "<p>");
    TestSupport::UrlCatcher browser("file");
    SetSetting("ViewPageInBrowser", true);
    // Any status text left in place must be cleared by viewing.
    main->CurrentProcessString.SetText("Done");
    View(c.label);
    EXPECT_EQ(main->CurrentProcessString.Text(), "") << c.name;
    // Refused labels set no expectation, so the label they leave behind is not checked.
    if (!c.logItemAfter.empty()) {
      EXPECT_EQ(main->LogItem, c.logItemAfter) << c.name;
    }
    EXPECT_EQ(Messages(), message.empty() ? std::vector<std::string>{} : std::vector<std::string>{message}) << c.name;
    if (!message.empty() && !dialogs().Requests().empty()) {
      // "File not found." offers Cancel; the notice that names the missing file offers OK.
      EXPECT_EQ(dialogs().Requests()[0].buttons,
                std::vector<std::string>{message == "File not found." ? "Cancel" : "OK"})
          << c.name;
    }
    // Without a notice, the browser gets the file URL of the cut-down name, e.g. "page.html " with
    // its trailing blank for the second row.
    const std::vector<QString> expected =
        c.message.empty() ? std::vector<QString>{QString::fromStdString(Platform::FileURL(output + c.file))}
                          : std::vector<QString>{};
    EXPECT_EQ(browser.opened, expected) << c.name;
    // With ViewPageInBrowser on, no in-program viewer is made even when the page is refused.
    EXPECT_FALSE(browserWindow) << c.name;
  }
}

TEST_F(ViewLoggedFile, TheBrowserGetsEveryUnsafeCharacterEncoded) {
  tree().MakeFile("home/Optimizer Output/site/a b#?%.html", "<p>");
  TestSupport::UrlCatcher browser("file");
  SetSetting("ViewPageInBrowser", true);
  View("site/a b#?%.html");
  ASSERT_EQ(browser.opened.size(), 1u);
  // A blank, #, ? and % come out as %20, %23, %3F and %25; the blank in the output folder's name
  // is encoded too.
  EXPECT_TRUE(browser.opened[0].endsWith("/Optimizer%20Output/site/a%20b%23%3F%25.html"))
      << browser.opened[0].toStdString();
}

TEST_F(ViewLoggedFile, TheHtmlViewerTakesItsStoredFrameAndShowsTheFolderName) {
  struct Case {
    const char* name;
    int left, top, width, height;
    bool capitalise;
    int expectedLeft, expectedTop, expectedWidth, expectedHeight;
    const char* shownPath;
  };
  // A stored frame applies only when left and top are both non-zero and width and height are both
  // non-zero. With one of a pair missing, the window keeps 70,60 and 600 by 400. A place off the
  // screen is moved onto it, here to 350,100.
  const Case cases[] = {
      {"nothing stored keeps the window's frame", 0, 0, 0, 0, false, 70, 60, 600, 400,
       "Optimizer Output/site/page.html"},
      {"a place off the screen", -40, -5, 400, 300, false, 350, 100, 400, 300, "Optimizer Output/site/page.html"},
      {"a stored frame", 120, 90, 640, 420, true, 120, 90, 640, 420, "Optimizer Output/SITE/page.html"},
      {"only one of a pair stored", 120, 0, 640, 0, false, 70, 60, 600, 400, "Optimizer Output/site/page.html"},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    tree().MakeFile("home/Optimizer Output/site/page.html", "<p>");
    SetSetting("ViewPageInBrowser", false);
    SetSetting("CapDupWebFolderName", c.capitalise);
    // Fetched before View so its place can be set to 70,60 first; the view then finds this same
    // window.
    Platform::Window& viewer = Platform::WindowNamed("BrowserWindow");
    viewer.SetLeft(70);
    viewer.SetTop(60);
    GlobalThings::ViewerLeft = c.left;
    GlobalThings::ViewerTop = c.top;
    GlobalThings::ViewerWidth = c.width;
    GlobalThings::ViewerHeight = c.height;
    View("site/page.html");
    EXPECT_TRUE(viewer.Visible()) << c.name;
    EXPECT_EQ(viewer.Left(), c.expectedLeft) << c.name;
    EXPECT_EQ(viewer.Top(), c.expectedTop) << c.name;
    EXPECT_EQ(viewer.Width(), c.expectedWidth) << c.name;
    EXPECT_EQ(viewer.Height(), c.expectedHeight) << c.name;
    EXPECT_EQ(viewer.Find<Platform::EditField>("PathName").Text(), c.shownPath) << c.name;
    // substr(17) drops "Optimizer Output/", which is 17 characters, so LogItem ends as
    // site/page.html, or SITE/page.html with capitals on.
    EXPECT_EQ(main->LogItem, std::string(c.shownPath).substr(17)) << c.name;
    // Capitals name the duplicate on disk too.
    EXPECT_EQ(engine.Browsers().back()->loaded,
              std::vector<std::string>{Platform::FileURL(Path("Optimizer Output/" + main->LogItem))})
        << c.name;
  }
}

// The offscreen platform has no program that opens a file, as a desktop
// without a browser has none.
TEST_F(ViewLoggedFile, ABrowserThatCannotOpenThePageIsReportedAndNothingElseHappens) {
  // Elsewhere a real browser would open the page, so no notice could be expected.
  if (QGuiApplication::platformName() != "offscreen") GTEST_SKIP() << "a real desktop would open a browser";
  tree().MakeFile("home/Optimizer Output/site/page.html", "<p>");
  SetSetting("ViewPageInBrowser", true);
  SetSetting("CapDupWebFolderName", true);
  View("site/page.html*");
  ASSERT_EQ(dialogs().Requests().size(), 1u);
  const Platform::DialogRequest& notice = dialogs().Requests()[0];
  EXPECT_EQ(notice.message, "Safari could not load the web page.");
  EXPECT_EQ(notice.explanation, "");
  EXPECT_EQ(notice.buttons, std::vector<std::string>{"OK"});
  EXPECT_EQ(notice.icon, Platform::DialogIcon::Caution);
  // The star is cut, but unlike the in-program viewer the label gets no capitals.
  EXPECT_EQ(main->LogItem, "site/page.html");
  EXPECT_FALSE(browserWindow);
  EXPECT_FALSE(imageWindow);
}

TEST_F(ViewLoggedFile, TheBrowserLeavesTheLabelAsItWasWithCapitals) {
  tree().MakeFile("home/Optimizer Output/site/page.html", "<p>");
  TestSupport::UrlCatcher browser("file");
  SetSetting("ViewPageInBrowser", true);
  SetSetting("CapDupWebFolderName", true);
  View("site/page.html");
  // With the browser, the label keeps its lower-case folder name even with capitals on.
  EXPECT_EQ(main->LogItem, "site/page.html");
  EXPECT_EQ(browser.opened.size(), 1u);
}

TEST_F(ViewLoggedFile, TheImageViewerFitsThePictureAndRefusesWhatIsNone) {
  MakePicture("Optimizer Output/site/small.png", 120, 80);
  MakePicture("Optimizer Output/site/wide.png", 640, 300);
  tree().MakeFile("home/Optimizer Output/site/page.html", "<p>");
  GlobalThings::iViewerLeft = -40;
  GlobalThings::iViewerTop = 30;
  SetSetting("CapDupWebFolderName", true);

  View("site/small.png", "View &Image");
  Platform::Window& viewer = Platform::WindowNamed("ImageWindow");
  EXPECT_TRUE(viewer.Visible());
  // The small picture, 120 by 80, is raised to the smallest viewer, 500 by 350.
  EXPECT_EQ(viewer.Width(), 500);
  EXPECT_EQ(viewer.Height(), 350);
  // The place for a left edge off the screen, 350, moved in only as far as
  // the screen's right edge asks.
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_EQ(viewer.Left(), std::min(350, area.right() + 1 - (Platform::OuterSize(viewer).width() - 500) / 2 - 500));
  EXPECT_EQ(viewer.Top(), 30);
  EXPECT_EQ(viewer.Find<Platform::EditField>("ImageName").Text(), "Optimizer Output/SITE/small.png");
  EXPECT_EQ(engine.Browsers().back()->loaded,
            std::vector<std::string>{Platform::FileURL(Path("Optimizer Output/SITE/small.png"))});

  View("site/wide.png", "View &Image");
  EXPECT_EQ(viewer.Width(), 640);
  // 300 plus the 54 points of the path bar below the picture gives 354; the width of 640 is above
  // the smallest.
  EXPECT_EQ(viewer.Height(), 354);

  // The caption decides the viewer: a page is no picture.
  View("site/page.html", "View &Image");
  EXPECT_EQ(Messages(), std::vector<std::string>{"File not found."});
  // Only the two pictures were loaded; the refused page added nothing.
  EXPECT_EQ(engine.Browsers().back()->loaded.size(), 2u);
}

// A picture taller than the screen: the viewer, title and menu bars
// included, lies whole on the screen, centred when it has no stored place.
TEST_F(ViewLoggedFile, TheImageViewerOfATallPictureLiesWholeOnTheScreen) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  // 200 points taller than the screen's free area, so the viewer must shrink to fit.
  MakePicture("Optimizer Output/site/tall.png", 300, area.height() + 200);
  struct Case {
    const char* name;
    int storedLeft, storedTop;
    bool centred;
  };
  // A top 60 points above the screen's bottom would put most of the window below it, so that place
  // has to move.
  const Case cases[] = {{"no stored place", 0, 0, true}, {"stored near the bottom", 40, area.height() - 60, false}};
  for (const Case& c : cases) {
    // Dropped so each row starts with a new viewer that has no place left over from the last row.
    imageWindow.reset();
    GlobalThings::iViewerLeft = c.storedLeft;
    GlobalThings::iViewerTop = c.storedTop;
    View("site/tall.png", "View &Image");
    const Platform::Window& viewer = Platform::WindowNamed("ImageWindow");
    // The whole frame, bars included, is kept at least 20 points shorter than the free area.
    EXPECT_LE(Platform::OuterSize(viewer).height(), area.height() - 20) << c.name;
    EXPECT_TRUE(area.contains(viewer.QtWindow()->frameGeometry())) << c.name;
    if (c.centred) {
      // Within the width of the window system's border.
      EXPECT_NEAR(viewer.Left() + viewer.Width() / 2, area.center().x(), 3) << c.name;
    }
  }
}

TEST(ImageViewerSize, IsThePictureWithinTheSmallestAndTheScreen) {
  using ViewerPlacement::ImageWindowSize;
  struct Case {
    const char* name;
    ViewerPlacement::Size picture, available, expected;
  };
  // The smallest viewer is 500 by 350, the path bar adds 54 to the height, and each side is capped
  // at the free area less 20. For example, 3000 by 2000 on 1440 by 878 gives 1420 by 858, and 600
  // by 900 keeps its width of 600 and caps its height at 858.
  const Case cases[] = {
      {"a small picture", {120, 80}, {1440, 878}, {500, 350}},
      {"a picture larger than the screen", {3000, 2000}, {1440, 878}, {1420, 858}},
      {"the path bar below the picture", {800, 600}, {1440, 878}, {800, 654}},
      {"only too tall", {600, 900}, {1440, 878}, {600, 858}},
  };
  for (const Case& c : cases) EXPECT_EQ(ImageWindowSize(c.picture, c.available), c.expected) << c.name;
}

}  // namespace
