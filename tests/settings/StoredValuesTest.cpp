// How a stored setting reaches its control: the section and key come from
// the captions, older places are read only while nothing was found, and
// the text becomes a value by the rule of the setting's factory default.
#include "settings/StoredValues.h"

#include "core/GlobalThings.h"
#include "core/PrefFileItem.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ControlLookup.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Window.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

using namespace Platform;

using TestSupport::CRLines;

namespace {

// A group box whose caption serves as the section name under which its children's settings are
// stored.
ControlSpec Group(const char* name, const char* caption) {
  return {.kind = ControlKind::GroupBox, .name = name, .caption = caption, .bounds = {0, 0, 300, 300}};
}

// A control of the given kind, placed inside group or at top level when group is empty. Its value
// is the factory default that a load falls back to.
ControlSpec Box(ControlKind kind, const char* name, const char* caption, const char* group, int value) {
  return {.kind = kind, .name = name, .caption = caption, .bounds = {10, 10, 200, 20}, .parent = group, .value = value};
}

// A few controls of the Preferences window, laid out as the real one
// gives them their captions and factory defaults.
const ControlSpec kLayout[] = {
    Box(ControlKind::CheckBox, "HelpInfo", "Enable Help Tags", "", 1),
    Group("GroupBox3", "Special Handling"),
    Box(ControlKind::CheckBox, "NotCopyInvisibleFiles", "Do not copy and/or handle hidden files", "GroupBox3", 1),
    Box(ControlKind::CheckBox, "ConsiderCase", "Synchronize duplicate web folder case sensitive", "GroupBox3", 1),
    Group("GroupBox10", "Various Options"),
    Box(ControlKind::CheckBox, "CapDupWebFolderName", "Capitalize duplicate web folder name", "GroupBox10", 0),
    Box(ControlKind::CheckBox, "AlwaysDropRecursive", "Always handle a dropped folder recursively", "GroupBox10", 0),
    Group("GroupBox5", "Finishing"),
    Box(ControlKind::CheckBox, "CreatorType", "Change creator type:", "GroupBox5", 0),
    {.kind = ControlKind::PopupMenu,
     .name = "CreatorTypeList",
     .bounds = {10, 40, 100, 20},
     .parent = "GroupBox5",
     .value = 0,
     .rows = {"sfri     (Safari)", "MOZB (Firefox)", "OPRA  (Opera)"}},
    Group("GroupBox11", "Font Size of Main Window Logs"),
    Box(ControlKind::RadioButton, "FontSize10", "10 Point", "GroupBox11", 0),
    Box(ControlKind::RadioButton, "FontSize11", "11 Point", "GroupBox11", 1),
    Box(ControlKind::RadioButton, "FontSize12", "12 Point", "GroupBox11", 0),
    Group("GroupBox14", "JPEG Image Quality Index"),
    {.kind = ControlKind::Slider,
     .name = "JPEGquality",
     .bounds = {10, 70, 200, 16},
     .parent = "GroupBox14",
     .value = 70,
     .minimum = 40,
     .maximum = 100},
    Box(ControlKind::CheckBox, "ConvertPNG", "Convert PNGs without a mask or with a useless mask to JPEGs",
        "GroupBox14", 1),
};

// Each test gets a fresh PrefsWindow built from kLayout and a PrefFileItem installed as
// GlobalThings::AppPrefs. Loads then read store.PrefText and write into that window's controls.
class StoredValues : public ::testing::Test {
 protected:
  void SetUp() override {
    // Line breaks are a single carriage return, matching the CR lines that CRLines makes of the
    // test texts.
    GlobalThings::brk.assign(1, '\r');
    GlobalThings::AppPrefs = &store;
  }
  // AppPrefs points at the fixture's own store, so it is cleared before the store is destroyed.
  void TearDown() override { GlobalThings::AppPrefs = nullptr; }

  // Loads every control that has a stored place, in window order.
  void LoadAll(const std::string& prefsText) {
    // The text is stored with CR line ends, and each listed control is then loaded from it in the
    // order the controls stand in the window.
    store.PrefText = CRLines(prefsText);
    for (const char* name :
         {"HelpInfo", "NotCopyInvisibleFiles", "ConsiderCase", "CapDupWebFolderName", "AlwaysDropRecursive",
          "CreatorType", "CreatorTypeList", "FontSize10", "FontSize11", "FontSize12", "JPEGquality", "ConvertPNG"})
      SettingsCatalogue::LoadStoredValue(name);
  }
  // Reads a check box or, failing that, a radio button. Any other kind makes the reference
  // dynamic_cast throw std::bad_cast.
  bool On(const std::string& name) {
    Control& control = window.Find(name);
    if (auto* box = dynamic_cast<CheckBox*>(&control)) return box->Value();
    return dynamic_cast<RadioButton&>(control).Value();
  }

  // Declared before window, so the store is constructed first and destroyed after the window.
  PrefFileItem store;
  Window window{{.className = "PrefsWindow"}, kLayout};
};

struct BooleanCase {
  const char* name;
  std::string prefs;
  const char* control;
  bool expected;
};

// Texts put a blank line, then a "[Section]" header, then "Key=value" lines. The section comes
// from the group box caption and the key from the control's caption; HelpInfo instead has the
// fixed section "Dialog Preferences" and key "HelpTags". Only "false", in any case, turns a
// default-on box off, and only "true" turns a default-off box on; any other text keeps the
// default. Older sections and keys are read only when the current place holds no value, so a
// stored false in the current place stands.
TEST_F(StoredValues, BooleansFollowTheirFactoryDefaultsRuleAndTheOlderPlaces) {
  const BooleanCase cases[] = {
      {"nothing stored, on by default", "", "NotCopyInvisibleFiles", true},
      {"nothing stored, off by default", "", "AlwaysDropRecursive", false},
      {"false in capitals turns a default-on box off",
       " \n[Special Handling]\nDo not copy and/or handle hidden files=FALSE\n", "NotCopyInvisibleFiles", false},
      {"other text leaves a default-on box on", " \n[Special Handling]\nDo not copy and/or handle hidden files=1\n",
       "NotCopyInvisibleFiles", true},
      {"true in mixed case turns a default-off box on",
       " \n[Various Options]\nAlways handle a dropped folder recursively=True\n", "AlwaysDropRecursive", true},
      {"other text leaves a default-off box off",
       " \n[Various Options]\nAlways handle a dropped folder recursively=yes\n", "AlwaysDropRecursive", false},
      {"older section read when the current one holds nothing",
       " \n[Blocking Hidden Files]\nDo not copy and/or handle hidden files=false\n", "NotCopyInvisibleFiles", false},
      {"the current section wins over the older one",
       " \n[Special Handling]\nDo not copy and/or handle hidden files=true\n"
       " \n[Blocking Hidden Files]\nDo not copy and/or handle hidden files=false\n",
       "NotCopyInvisibleFiles", true},
      {"older key in the current section",
       " \n[Special Handling]\nUpdate/Synchronize duplicate web folder case sensitive=false\n", "ConsiderCase", false},
      {"older section of the capitalised duplicate",
       " \n[Duplicate Web Folder Name]\nCapitalize duplicate web folder name=true\n", "CapDupWebFolderName", true},
      {"a stored false is not overridden by the older section",
       " \n[Various Options]\nCapitalize duplicate web folder name=false\n"
       " \n[Duplicate Web Folder Name]\nCapitalize duplicate web folder name=true\n",
       "CapDupWebFolderName", false},
      {"older key of the creator type", " \n[Finishing]\nCreator Type=true\n", "CreatorType", true},
      {"fixed section and key of the help tags", " \n[Dialog Preferences]\nHelpTags=false\n", "HelpInfo", false},
      {"older keys of the PNG conversion, the last one",
       " \n[JPEG Image Quality Index]\nConvert PNGs without masks to JPEGs=false\n", "ConvertPNG", false},
      {"older section of the PNG conversion",
       " \n[JPEG Image Quality (also for mask-free PNGs)]\n"
       "Convert PNGs without a mask or with a useless mask to JPEGs=false\n",
       "ConvertPNG", false},
  };
  // All cases run inside one test, so they share one window and one store. SCOPED_TRACE tags each
  // failure with its case name.
  for (const BooleanCase& c : cases) {
    SCOPED_TRACE(c.name);
    LoadAll(c.prefs);
    EXPECT_EQ(On(c.control), c.expected);
  }
}

struct RadioCase {
  const char* name;
  std::string prefs;
  bool ten, eleven, twelve;
};

// Each button of the group is loaded on its own, so storing all three as false leaves no button
// on. When the current section holds nothing, the older "Font Size of Log and Manual" section is
// read, in both its spelling with a trailing comma and without.
TEST_F(StoredValues, RadioGroupsCanEndWithNoButtonOn) {
  const RadioCase cases[] = {
      {"nothing stored", "", false, true, false},
      {"ten chosen", " \n[Font Size of Main Window Logs]\n10 Point=true\n11 Point=false\n12 Point=false\n", true, false,
       false},
      {"all three false", " \n[Font Size of Main Window Logs]\n10 Point=false\n11 Point=false\n12 Point=false\n", false,
       false, false},
      {"older section", " \n[Font Size of Log and Manual]\n10 Point=true\n11 Point=false\n", true, false, false},
      {"twelve under the older section with a comma",
       " \n[Font Size of Log and Manual,]\n12 Point=true\n \n[Font Size of Log and Manual]\n11 Point=false\n", false,
       false, true},
      // All three were always saved together; reading only the spelling
      // with the comma would lose "12 Point" and leave no size chosen.
      {"twelve saved beside the other two in the older section",
       " \n[Font Size of Log and Manual]\n10 Point=false\n11 Point=false\n12 Point=true\n", false, false, true},
  };
  for (const RadioCase& c : cases) {
    SCOPED_TRACE(c.name);
    // FontSize11 is set back on before each load, so every case starts from the factory state
    // rather than from the previous case's buttons.
    window.Find<RadioButton>("FontSize11").SetValue(true);
    LoadAll(c.prefs);
    EXPECT_EQ(On("FontSize10"), c.ten);
    EXPECT_EQ(On("FontSize11"), c.eleven);
    EXPECT_EQ(On("FontSize12"), c.twelve);
  }
}

struct NumberCase {
  const char* name;
  std::string prefs;
  int quality;
  int creatorRow;
};

// The slider holds 40 to 100 with default 70. A stored 40, a negative value or text that is not a
// number gives 70; a value above 100, such as 1e300, gives 100; and 72.9 is cut to 72. The popup
// has rows 0 to 2, so a row of 3 or text gives its default row 0. Among the older sections, "JPEG
// Image Quality (also for mask-free PNGs)" is taken before "JPEG Image Quality Index)", so 60 wins
// over 90.
TEST_F(StoredValues, NumbersOutsideWhatTheControlHoldsGiveTheFactoryDefaultOrTheEdge) {
  const NumberCase cases[] = {
      {"nothing stored", "", 70, 0},
      {"stored values", " \n[JPEG Image Quality Index]\nJPEGquality=85\n \n[Finishing]\nCreatorTypeList=2\n", 85, 2},
      {"40 counts as nothing stored", " \n[JPEG Image Quality Index]\nJPEGquality=40\n", 70, 0},
      {"negative", " \n[JPEG Image Quality Index]\nJPEGquality=-5\n", 70, 0},
      {"not a number", " \n[JPEG Image Quality Index]\nJPEGquality=abc\n \n[Finishing]\nCreatorTypeList=x\n", 70, 0},
      {"above the range", " \n[JPEG Image Quality Index]\nJPEGquality=1e300\n", 100, 0},
      {"a fraction", " \n[JPEG Image Quality Index]\nJPEGquality=72.9\n", 72, 0},
      {"a row the popup does not have", " \n[Finishing]\nCreatorTypeList=3\n", 70, 0},
      {"the second older section",
       " \n[JPEG Image Quality]\nOther=1\n \n[JPEG Image Quality (also for mask-free PNGs)]\nJPEGquality=60\n"
       " \n[JPEG Image Quality Index)]\nJPEGquality=90\n",
       60, 0},
      {"the third older section", " \n[JPEG Image Quality Index)]\nJPEGquality=90\n", 90, 0},
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The popup is reset to row 0 before each load, because the cases that store no row expect 0.
    window.Find<PopupMenu>("CreatorTypeList").SetListIndex(0);
    LoadAll(c.prefs);
    EXPECT_EQ(window.Find<Slider>("JPEGquality").Value(), c.quality);
    EXPECT_EQ(window.Find<PopupMenu>("CreatorTypeList").ListIndex(), c.creatorRow);
  }
}

// The section is the group box's caption at the time of the load. Under "Special Handling", the
// "[Renamed Group]" value is not found, so the box keeps its default on. After the caption
// changes, the same text is found and turns the box off, and StoredText returns the stored
// "false".
TEST_F(StoredValues, SectionAndKeyAreTheCaptionsAtTheMomentOfReading) {
  store.PrefText = CRLines(" \n[Renamed Group]\nDo not copy and/or handle hidden files=false\n");
  SettingsCatalogue::LoadStoredValue("NotCopyInvisibleFiles");
  EXPECT_TRUE(On("NotCopyInvisibleFiles"));

  window.Find<GroupBox>("GroupBox3").SetCaption("Renamed Group");
  SettingsCatalogue::LoadStoredValue("NotCopyInvisibleFiles");
  EXPECT_FALSE(On("NotCopyInvisibleFiles"));
  EXPECT_EQ(SettingsCatalogue::StoredText("NotCopyInvisibleFiles"), "false");
}

// Without a PrefsWindow the control cannot be found, so loading throws NilObjectException, as
// PrefsSettings reads do.
TEST(StoredValuesWithoutWindow, FailAsAMissingObject) {
  EXPECT_THROW(SettingsCatalogue::LoadStoredValue("HelpInfo"), NilObjectException);
}

}  // namespace
