// A window built from a layout table: controls by name at their table
// geometry, the Open order, visibility through parents and panels, and
// anchored geometry when the window is resized.
#include "GalleryWindow.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QLabel>

#include <algorithm>

using namespace GalleryTest;

TEST(WindowLayout, BuildsEveryControlByNameAtItsTableGeometryInCreationOrder) {
  GalleryWindow window;
  // Controls are kept in table order, so index i matches kGalleryLayout[i].
  ASSERT_EQ(window.ControlCount(), static_cast<int>(std::size(kGalleryLayout)));
  for (int i = 0; i < window.ControlCount(); ++i) {
    const ControlSpec& controlSpec = kGalleryLayout[i];
    const Control& control = window.ControlAt(i);
    EXPECT_EQ(control.Name(), controlSpec.name);
    EXPECT_EQ(control.Kind(), controlSpec.kind);
    EXPECT_EQ(control.GetBounds(), controlSpec.bounds) << controlSpec.name;
  }
  // Find without a type returns the control as a Control; it is the same object the member refers
  // to.
  EXPECT_EQ(&window.Find("LogCheck"), &window.LogCheck);
  EXPECT_EQ(window.LogCheck.Parent(), &window.OptionsGroup);
  // Find throws std::out_of_range for an unknown name, and also for a name whose control is of
  // another type.
  EXPECT_THROW(window.Find("NoSuchControl"), std::out_of_range);
  EXPECT_THROW(window.Find<PushButton>("LogCheck"), std::out_of_range);
  EXPECT_EQ(window.Width(), 520);
  EXPECT_EQ(window.Height(), 360);
  EXPECT_EQ(window.Title(), "Control Gallery");
}

TEST(WindowLayout, TableGivesInitialValuesWithoutRunningHandlers) {
  GalleryWindow window;
  EXPECT_TRUE(window.LogCheck.Value());
  EXPECT_TRUE(window.FastRadio.Value());
  EXPECT_FALSE(window.ThoroughRadio.Value());
  EXPECT_FALSE(window.ChoiceA.Value());
  EXPECT_FALSE(window.ChoiceB.Value());
  EXPECT_EQ(window.LevelPopup.ListIndex(), 1);
  EXPECT_EQ(window.LevelPopup.Text(), "Medium");
  EXPECT_EQ(window.QualitySlider.Value(), 70);
  EXPECT_EQ(window.YearField.Text(), "2005");
  // The & stays in the caption as given; it marks the access key.
  EXPECT_EQ(window.OKButton.Caption(), "&OK");
  EXPECT_TRUE(window.OKButton.IsDefault());
  EXPECT_TRUE(window.CancelButton.IsCancel());
  // Applying the table values ran no handler, so nothing was recorded.
  EXPECT_TRUE(window.events.empty());
}

TEST(WindowLayout, OpenRunsControlHandlersInCreationOrderThenTheWindowsOnce) {
  GalleryWindow window;
  // The second Open adds nothing, so each handler runs once.
  window.Open();
  window.Open();
  std::vector<std::string> expected;
  // Expected order: each control's Open in table order, then the window's Event_Open last.
  for (const ControlSpec& controlSpec : kGalleryLayout) expected.push_back(controlSpec.name + "_Open");
  expected.push_back("Event_Open");
  EXPECT_EQ(window.events, expected);
}

TEST(WindowLayout, ControlsOnAnotherTabOrPageOrInAHiddenGroupAreOffScreen) {
  GalleryWindow window;
  window.Show();
  // Asks Qt whether the widget is really on screen, unlike the control's own Visible flag.
  auto shown = [&](const char* name) { return window.Find(name).QtWidget()->isVisible(); };
  EXPECT_TRUE(shown("LogCheck"));
  EXPECT_FALSE(shown("DetailsText"));
  EXPECT_TRUE(shown("PageOneText"));
  EXPECT_FALSE(shown("PageTwoText"));

  // Tab 1 hides every control on tab 0, the group and its children included.
  window.Tabs.SetValue(1);
  EXPECT_FALSE(shown("LogCheck"));
  EXPECT_FALSE(shown("OptionsGroup"));
  EXPECT_TRUE(shown("DetailsText"));
  EXPECT_TRUE(window.LogCheck.Visible()) << "the control's own flag is untouched";

  window.Tabs.SetValue(0);
  // Hiding the group hides its children but not other controls on the same tab, such as
  // LevelPopup.
  window.OptionsGroup.SetVisible(false);
  EXPECT_FALSE(shown("LogCheck"));
  EXPECT_FALSE(shown("FastRadio"));
  EXPECT_TRUE(shown("LevelPopup"));
  window.OptionsGroup.SetVisible(true);
  EXPECT_TRUE(shown("FastRadio"));

  window.Pages.SetValue(1);
  EXPECT_FALSE(shown("PageOneText"));
  EXPECT_TRUE(shown("PageTwoText"));
}

struct AnchorCase {
  const char* name;
  Bounds grown;  // after the window grew by 100 x 40
};

TEST(WindowLayout, AnchoredControlsFollowTheEdgesTheyAreLockedTo) {
  const AnchorCase cases[] = {
      {"Tabs", {12, 10, 316, 214}},         // left and top: stays
      {"YearField", {492, 12, 56, 22}},     // top and right: moves right
      {"NotesField", {344, 44, 264, 152}},  // all four: stretches both ways
      {"Progress", {344, 210, 238, 12}},    // left, right, bottom: stretches and moves down
      {"Wheel", {590, 208, 16, 16}},        // right and bottom: moves both ways
      {"Divider", {12, 274, 596, 4}},       // left, right, bottom
      {"Sketch", {12, 288, 100, 64}},       // left and bottom: moves down
      {"OKButton", {532, 366, 76, 22}},     // right and bottom
  };
  GalleryWindow window;
  // Growth is 100 × 40: a right anchor adds 100 to left, a bottom one adds 40 to top, and a pair
  // of opposite anchors adds it to the size instead. OKButton, locked right and bottom, therefore
  // sat at 432, 326.
  window.SetWidth(620);
  window.SetHeight(400);
  for (const AnchorCase& c : cases) EXPECT_EQ(window.Find(c.name).GetBounds(), c.grown) << c.name;

  // Shrinking back to the table size returns every control to exactly its table bounds.
  window.SetWidth(520);
  window.SetHeight(360);
  for (const ControlSpec& controlSpec : kGalleryLayout)
    EXPECT_EQ(window.Find(controlSpec.name).GetBounds(), controlSpec.bounds) << controlSpec.name;
}

TEST(WindowLayout, NeverSmallerThanItsMinimumSize) {
  GalleryWindow window;
  // Sizes below the minimum are raised to it; here that gives back 520 × 360.
  window.SetWidth(300);
  window.SetHeight(100);
  EXPECT_EQ(window.Width(), 520);
  EXPECT_EQ(window.Height(), 360);
}

TEST(WindowLayout, ControlMovedByCodeKeepsItsAnchorsFromTheNewPlace) {
  GalleryWindow window;
  // The new left of 400 becomes the base for its right anchor, so widening by 20 gives 420.
  window.OKButton.SetLeft(400);
  window.SetWidth(540);
  EXPECT_EQ(window.OKButton.Left(), 420);
}

TEST(WindowLayout, MultiLineTextKeepsCarriageReturnsOnTheSystemSide) {
  GalleryWindow window;
  window.NotesField.SetText("one\rtwo\rthree");
  EXPECT_EQ(window.NotesField.Text(), "one\rtwo\rthree");
  EXPECT_EQ(window.DetailsText.Text(), kGalleryLayout[8].caption);
  auto* label = static_cast<QLabel*>(window.DetailsText.QtWidget());
  // The Qt label gets LF in place of each CR, while Text still returns CRs.
  EXPECT_TRUE(label->text().contains('\n'));
  EXPECT_FALSE(label->text().contains('\r'));
}

TEST(WindowLayout, ALabelSetBeforeRepaintShowsOnlyTheLatestTextOnceEventsRun) {
  GalleryWindow window;
  auto* label = static_cast<QLabel*>(window.DetailsText.QtWidget());
  const QString before = label->text();
  // SetTextBeforeRepaint changes Text at once, but the label only when events run, and then only
  // with the latest text.
  window.DetailsText.SetTextBeforeRepaint("Removing tabs");
  window.DetailsText.SetTextBeforeRepaint("Removing returns - please wait");
  EXPECT_EQ(window.DetailsText.Text(), "Removing returns - please wait");
  EXPECT_EQ(label->text(), before);
  QCoreApplication::processEvents();
  EXPECT_EQ(label->text(), QStringLiteral("Removing returns - please wait"));
  // A plain SetText afterwards wins over nothing pending.
  window.DetailsText.SetTextBeforeRepaint("Removing spaces");
  // SetText replaces the pending text, so the later events show "Done".
  window.DetailsText.SetText("Done");
  QCoreApplication::processEvents();
  EXPECT_EQ(label->text(), QStringLiteral("Done"));
  EXPECT_EQ(window.DetailsText.Text(), "Done");
}

TEST(WindowLayout, AFieldKeepsItsBackgroundWhenItsTextStyleChanges) {
  GalleryWindow window;
  // Changing the text size and colour after the background must not reset the palette's Base
  // colour.
  window.YearField.SetBackColor({229, 229, 229});
  window.YearField.SetTextSize(11);
  window.YearField.SetTextColor({0, 0, 127});
  const QPalette palette = window.YearField.QtWidget()->palette();
  EXPECT_EQ(palette.color(QPalette::Base), QColor(229, 229, 229));
  EXPECT_EQ(palette.color(QPalette::Text), QColor(0, 0, 127));
}
