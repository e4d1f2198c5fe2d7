// The snapshot walker on a small window of its own: which controls it
// takes, the name rule, and applying values back.
#include "settings/ControlSnapshot.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/EditField.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

namespace {

using Platform::ControlKind;

// Six controls are laid out, but a snapshot holds only four tab-separated fields in layout order:
// CaseSensitive, Mode, Year and Month. The static text is not taken, and the second check box
// "Case" is passed over, as the tests below expect.
const Platform::ControlSpec kLayout[] = {
    {.kind = ControlKind::CheckBox, .name = "CaseSensitive", .caption = "a", .bounds = {10, 10, 80, 20}},
    {.kind = ControlKind::StaticText, .name = "Label", .caption = "b", .bounds = {10, 30, 80, 20}},
    {.kind = ControlKind::CheckBox, .name = "Case", .caption = "c", .bounds = {10, 50, 80, 20}},
    {.kind = ControlKind::RadioButton, .name = "Mode", .caption = "d", .bounds = {10, 70, 80, 20}},
    {.kind = ControlKind::EditField, .name = "Year", .caption = "2005", .bounds = {10, 90, 80, 20}},
    {.kind = ControlKind::PopupMenu, .name = "Month", .bounds = {10, 110, 80, 20}},
};

// Members are initialised in declaration order, so `window` must stay above the references: each
// reference is bound through `window.Find` while the fixture is being constructed.
class ControlSnapshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* row : {"January", "February", "March"}) month.AddRow(row);
    // The popup gets three rows with index 2 selected, so an untouched window snapshots as
    // "false\tfalse\t2005\t2".
    month.SetListIndex(2);
  }

  Platform::Window window{{.className = "SnapshotTest"}, kLayout};
  Platform::CheckBox& caseSensitive = window.Find<Platform::CheckBox>("CaseSensitive");
  Platform::CheckBox& lowerCase = window.Find<Platform::CheckBox>("Case");
  Platform::RadioButton& mode = window.Find<Platform::RadioButton>("Mode");
  Platform::EditField& year = window.Find<Platform::EditField>("Year");
  Platform::PopupMenu& month = window.Find<Platform::PopupMenu>("Month");
};

TEST_F(ControlSnapshotTest, TakesTheFourKindsAndPassesOverNamesAlreadyTaken) {
  caseSensitive.SetValue(true);
  // Check boxes and radio buttons are written as "true" or "false", the edit field as its text,
  // and the popup as its selected index.
  EXPECT_EQ(ControlSnapshot::Take(window), "true\tfalse\t2005\t2");
  // A popup with no selected row is written with index -1, unchanged.
  month.SetListIndex(-1);
  EXPECT_EQ(ControlSnapshot::Take(window), "true\tfalse\t2005\t-1");
}

TEST_F(ControlSnapshotTest, ApplyingGivesTheValuesBackAndKeepsPopupsWithoutTheRow) {
  const std::string snapshot = ControlSnapshot::Take(window);
  caseSensitive.SetValue(true);
  lowerCase.SetValue(true);
  mode.SetValue(true);
  year.SetText("19");
  month.SetListIndex(0);
  // Apply restores every taken control from the earlier snapshot, so taking a snapshot again gives
  // the same text.
  ControlSnapshot::Apply(window, snapshot);
  EXPECT_EQ(ControlSnapshot::Take(window), snapshot);
  EXPECT_TRUE(lowerCase.Value()) << "passed over: it has no value of its own";

  // "TRUE" and "True" both set their controls on, so letter case is ignored. The empty third field
  // clears the edit field. Index 7 is past the last row (2), so the popup keeps its selection.
  ControlSnapshot::Apply(window, "TRUE\tTrue\t\t7");
  EXPECT_TRUE(caseSensitive.Value());
  EXPECT_TRUE(mode.Value());
  EXPECT_EQ(year.Text(), "");
  EXPECT_EQ(month.ListIndex(), 2);
  // Index -1 does not clear the popup either, so Apply only moves a popup to a row it actually
  // has.
  ControlSnapshot::Apply(window, "false\tfalse\t2005\t-1");
  EXPECT_EQ(month.ListIndex(), 2);
}

}  // namespace
