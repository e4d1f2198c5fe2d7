// Settings are read from the Preferences window's controls at the moment
// of use.
#include "settings/PrefsSettings.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/ControlLookup.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

using namespace Platform;

namespace {

// Layout for a window of class PrefsWindow with one control of each kind the readers query. The
// check box and the radio button start on, the slider at 70 with minimum 40, and the popup on row
// 1, the second of "1", "2", "3".
const ControlSpec kLayout[] = {
    {.kind = ControlKind::CheckBox,
     .name = "RemoveSpace",
     .caption = "Remove",
     .bounds = {10, 10, 200, 20},
     .value = 1},
    {.kind = ControlKind::RadioButton,
     .name = "AllTabs",
     .caption = "All tabs",
     .bounds = {10, 40, 200, 20},
     .value = 1},
    {.kind = ControlKind::Slider, .name = "JPEGquality", .bounds = {10, 70, 200, 20}, .value = 70, .minimum = 40},
    {.kind = ControlKind::PopupMenu,
     .name = "PNGcompressionLevel",
     .bounds = {10, 100, 80, 20},
     .value = 1,
     .rows = {"1", "2", "3"}},
};

// Before any PrefsWindow exists there is no control to read, so the read throws NilObjectException
// instead of giving a default. The same happens later for a name not in the layout, or for a name
// held by a control of another kind.
TEST(PrefsSettings, ReadTheControlsValueNowAndFailOnAMissingControl) {
  EXPECT_THROW(PrefsSettings::IsOn("RemoveSpace"), NilObjectException) << "no Preferences window yet";

  Window prefs({.className = "PrefsWindow"}, kLayout);
  EXPECT_TRUE(PrefsSettings::IsOn("RemoveSpace"));
  EXPECT_TRUE(PrefsSettings::IsOn("AllTabs"));
  EXPECT_EQ(PrefsSettings::SliderValue("JPEGquality"), 70);
  EXPECT_EQ(PrefsSettings::ListIndex("PNGcompressionLevel"), 1);

  // The check box is changed after the first read, so the next read can only follow if the value
  // is taken from the control at the time of the call.
  prefs.Find<CheckBox>("RemoveSpace").SetValue(false);
  EXPECT_FALSE(PrefsSettings::IsOn("RemoveSpace")) << "no copy is kept";

  EXPECT_THROW(PrefsSettings::IsOn("NoSuchSetting"), NilObjectException);
  EXPECT_THROW(PrefsSettings::IsOn("JPEGquality"), NilObjectException) << "a slider is not a check box";
}

// Reads go to whichever PrefsWindow exists at the moment of the call. Once the scoped window is
// destroyed, or the rebuilt one is closed, reading throws. For the rebuilt window, its own value
// and enabled state are what get reported.
TEST(PrefsSettings, FollowAPreferencesWindowBuiltAgain) {
  {
    Window prefs({.className = "PrefsWindow"}, kLayout);
    EXPECT_TRUE(PrefsSettings::IsOn("RemoveSpace"));
    EXPECT_TRUE(PrefsSettings::IsEnabled("RemoveSpace"));
  }
  EXPECT_THROW(PrefsSettings::IsOn("RemoveSpace"), NilObjectException) << "the window is gone";

  Window rebuilt({.className = "PrefsWindow"}, kLayout);
  rebuilt.Find<CheckBox>("RemoveSpace").SetValue(false);
  rebuilt.Find<CheckBox>("RemoveSpace").SetEnabled(false);
  EXPECT_FALSE(PrefsSettings::IsOn("RemoveSpace"));
  EXPECT_FALSE(PrefsSettings::IsEnabled("RemoveSpace"));

  // Close returns true here, and a closed window then counts as gone, just like a destroyed one.
  EXPECT_TRUE(rebuilt.Close());
  EXPECT_THROW(PrefsSettings::IsOn("RemoveSpace"), NilObjectException) << "a closed window is gone";
}

// A pass keeps its switch in a static for the whole run: it must follow the
// window when it is destroyed and built again, and read the value each time.
TEST(PrefsSettings, KeptSwitchFollowsAPreferencesWindowBuiltAgain) {
  // This static Switch is built before any window exists, so it cannot hold on to a control. Each
  // IsOn or IsEnabled call finds the control again, which lets the same object work across the
  // destroyed and the rebuilt windows.
  static const PrefsSettings::Switch removeSpace("RemoveSpace");
  EXPECT_THROW(removeSpace.IsOn(), NilObjectException) << "no Preferences window yet";
  {
    Window prefs({.className = "PrefsWindow"}, kLayout);
    EXPECT_TRUE(removeSpace.IsOn());
    prefs.Find<CheckBox>("RemoveSpace").SetValue(false);
    EXPECT_FALSE(removeSpace.IsOn()) << "no copy is kept";
  }
  EXPECT_THROW(removeSpace.IsOn(), NilObjectException) << "the window is gone";

  Window rebuilt({.className = "PrefsWindow"}, kLayout);
  // The rebuilt window starts from kLayout's value 1, so this reads on even though the previous
  // window's box was set off.
  EXPECT_TRUE(removeSpace.IsOn()) << "the rebuilt window's control";
  EXPECT_TRUE(removeSpace.IsEnabled());
  rebuilt.Find<CheckBox>("RemoveSpace").SetEnabled(false);
  EXPECT_FALSE(removeSpace.IsEnabled());

  // A Switch over a slider's name can be built. The kind mismatch only shows when it is read, as
  // NilObjectException.
  const PrefsSettings::Switch slider("JPEGquality");
  EXPECT_THROW(slider.IsOn(), NilObjectException) << "a slider is not a check box";
}

}  // namespace
