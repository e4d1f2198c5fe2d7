// The two viewer windows as they open: every control of their layouts with
// kind, text, geometry, text size and anchors, written out here from the
// windows' description; the window's size, limits and frame; and Return,
// which presses Close.
#include "ViewerFixture.h"

#include "ControlCaption.h"

#include <QMainWindow>
#include <QTest>

#include <vector>

using namespace Platform;
using TestSupport::CaptionOf;

namespace {

// All four locks together make a control stretch with the window in both directions instead of
// moving, so in the resize check kAll rows grow in width and height.
constexpr Anchors kAll = LockLeft | LockTop | LockRight | LockBottom;

// One expected control; anchors are only read by the resize check, and ExpectLayout compares all
// other fields.
struct Row {
  const char* name;
  ControlKind kind;
  const char* caption;
  Bounds bounds;
  Anchors anchors;
  int textSize;  // once the window has opened
};

// Rows are in the order the HTML viewer reports its controls, because ExpectLayout pairs them by
// index; the viewer fills 940 x 566 of the 940 x 620 window and the separator starts right below
// it at 566.
const std::vector<Row> kBrowserTable = {
    {"PageViewer", ControlKind::HTMLViewer, "", {0, 0, 940, 566}, kAll, 0},
    {"PushButton1", ControlKind::PushButton, "Close", {846, 582, 68, 20}, LockRight | LockBottom, 12},
    {"Separator1", ControlKind::Separator, "", {0, 566, 940, 4}, LockLeft | LockRight | LockBottom, 0},
    {"StaticText1", ControlKind::StaticText, "File:", {22, 582, 38, 20}, LockLeft | LockBottom, 13},
    {"PathName", ControlKind::EditField, "", {61, 583, 690, 20}, LockLeft | LockRight | LockBottom, 11},
    {"HelpButton", ControlKind::PushButton, "Help", {769, 582, 58, 20}, LockRight | LockBottom, 12},
};

// The image window's controls in its own index order, for its 500 x 350 window.
const std::vector<Row> kImageTable = {
    {"ImageViewer", ControlKind::HTMLViewer, "", {0, 0, 500, 300}, kAll, 0},
    {"PushButton1", ControlKind::PushButton, "Close", {412, 312, 68, 20}, LockRight | LockBottom, 12},
    {"StaticText1", ControlKind::StaticText, "File:", {10, 312, 38, 20}, LockLeft | LockBottom, 13},
    {"ImageName", ControlKind::EditField, "", {49, 313, 280, 20}, LockLeft | LockRight | LockBottom, 11},
    {"HelpButton", ControlKind::PushButton, "Help", {341, 312, 58, 20}, LockRight | LockBottom, 12},
};

void ExpectLayout(const Window& window, const std::vector<Row>& table) {
  // The count is asserted first so that the loop below never indexes past the end of the table.
  ASSERT_EQ(window.ControlCount(), static_cast<int>(table.size()));
  for (int i = 0; i < window.ControlCount(); ++i) {
    const Row& row = table[static_cast<size_t>(i)];
    const Control& control = window.ControlAt(i);
    // Tags every failure inside this iteration with the control's name.
    SCOPED_TRACE(row.name);
    EXPECT_EQ(control.Name(), row.name);
    EXPECT_EQ(control.Kind(), row.kind);
    EXPECT_EQ(CaptionOf(control), row.caption);
    EXPECT_EQ(control.GetBounds(), row.bounds);
    EXPECT_EQ(control.TextSize(), row.textSize);
  }
}

// Grows the window by 100 x 60 and checks that each control keeps the
// distance to the edges it is locked to, then shrinks it back.
void ExpectAnchorsFollowAResize(Window& window, const std::vector<Row>& table) {
  // The starting size is kept so that the window can be shrunk back and every control checked
  // against the table again.
  const int width = window.Width(), height = window.Height();
  window.SetWidth(width + 100);
  window.SetHeight(height + 60);
  ASSERT_EQ(window.Width(), width + 100);
  ASSERT_EQ(window.Height(), height + 60);
  for (const Row& row : table) {
    Bounds expected = row.bounds;
    // A right lock without a left lock moves the control, and with both it widens: Close
    // (LockRight | LockBottom) goes from left 846, top 582 to 946, 642, while PageViewer (kAll)
    // goes from 940 x 566 to 1040 x 626.
    if (row.anchors & LockRight) (row.anchors & LockLeft ? expected.width : expected.left) += 100;
    if (row.anchors & LockBottom) (row.anchors & LockTop ? expected.height : expected.top) += 60;
    EXPECT_EQ(window.Find(row.name).GetBounds(), expected) << row.name;
  }
  window.SetWidth(width);
  window.SetHeight(height);
  // Shrinking back must give the table's bounds exactly, so any drift left by the round trip fails
  // here.
  for (const Row& row : table) EXPECT_EQ(window.Find(row.name).GetBounds(), row.bounds) << row.name;
}

void ExpectGreyReadOnlyPathField(const EditField& field) {
  EXPECT_TRUE(field.ReadOnly());
  EXPECT_FALSE(field.MultiLine());
  EXPECT_EQ(field.TextColor(), (Color{0, 0, 0}));
  // The grey comes from the Qt palette's Base role, not from the field's own text colour.
  EXPECT_EQ(field.QtWidget()->palette().color(QPalette::Base), QColor(229, 229, 229));
}

// The close box is read straight from the Qt window flags.
bool HasCloseBox(const Window& window) { return window.QtWindow()->windowFlags().testFlag(Qt::WindowCloseButtonHint); }

using ViewerLayoutTest = ViewerFixture;

}  // namespace

TEST_F(ViewerLayoutTest, HTMLViewerBuildsItsControlsAndFollowsAResize) {
  BrowserWindow& window = BrowserWindow::instance();
  EXPECT_EQ(window.Title(), "HTML Viewer");
  EXPECT_EQ(window.Width(), 940);
  EXPECT_EQ(window.Height(), 620);
  EXPECT_FALSE(window.Visible());
  EXPECT_FALSE(HasCloseBox(window));
  EXPECT_TRUE(window.Resizable());
  EXPECT_EQ(window.MinWidth(), 630);
  EXPECT_EQ(window.MinHeight(), 410);
  EXPECT_EQ(window.MaxWidth(), 32000);
  EXPECT_EQ(window.MaxHeight(), 32000);
  EXPECT_TRUE(window.PushButton1.IsDefault());
  EXPECT_FALSE(window.HelpButton.IsDefault());
  ExpectGreyReadOnlyPathField(window.PathName);
  ExpectLayout(window, kBrowserTable);
  ExpectAnchorsFollowAResize(window, kBrowserTable);

  // Asking for 100 x 100 is clamped to the minimum, 630 x 410.
  window.SetWidth(100);
  window.SetHeight(100);
  EXPECT_EQ(window.Width(), 630);
  EXPECT_EQ(window.Height(), 410);
}

// The user cannot resize it, but the view operation sizes it to each image.
TEST_F(ViewerLayoutTest, ImageViewerBuildsItsControlsAndFollowsTheSizeItIsGiven) {
  ImageWindow& window = ImageWindow::instance();
  EXPECT_EQ(window.Title(), "Image Viewer");
  EXPECT_EQ(window.Width(), 500);
  EXPECT_EQ(window.Height(), 350);
  EXPECT_FALSE(window.Visible());
  EXPECT_FALSE(HasCloseBox(window));
  EXPECT_FALSE(window.Resizable());
  EXPECT_FALSE(window.QtWindow()->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(window.PushButton1.IsDefault());
  ExpectGreyReadOnlyPathField(window.ImageName);
  ExpectLayout(window, kImageTable);
  // The window is not user-resizable, yet sizes set by the program still move the anchored
  // controls.
  ExpectAnchorsFollowAResize(window, kImageTable);
}

TEST_F(ViewerLayoutTest, ReturnPressesClose) {
  PutBlankPage();
  // The browser viewer is built first, so its fake engine is Browsers()[0] and the image viewer's
  // is Browsers()[1], which the check below relies on.
  const std::vector<Window*> windows = {&BrowserWindow::instance(), &ImageWindow::instance()};
  for (size_t i = 0; i < windows.size(); ++i) {
    Window* window = windows[i];
    window->Show();
    ASSERT_TRUE(window->Visible());
    // Return reaches the default Close button, which only hides the window and leaves it open for
    // reuse.
    QTest::keyClick(window->QtWindow(), Qt::Key_Return);
    EXPECT_FALSE(window->Visible()) << window->Title();
    EXPECT_FALSE(window->IsClosed()) << window->Title();
    // Each viewer has loaded only the blank page that PutBlankPage wrote into the test's program
    // folder.
    EXPECT_EQ(engine.Browsers()[i]->loaded, std::vector<std::string>{BlankPageURL()}) << window->Title();
  }
}
