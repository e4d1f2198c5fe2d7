// Building the window gives every stored setting its value from the
// preferences store, under the current names or the older ones, and every
// other setting its factory default.
#include "PrefsWindowFixture.h"

#include "platform/text/Strings.h"
#include "settings/SettingsCatalogue.h"

#include <map>

using namespace Platform;
using SettingsCatalogue::Kind;

namespace {

// Maps each catalogue kind to the control kind the window should use, with List mapped to ListBox.
// The value returned after the switch covers values outside the listed enumerators.
ControlKind ControlKindOf(Kind kind) {
  switch (kind) {
    case Kind::CheckBox:
      return ControlKind::CheckBox;
    case Kind::RadioButton:
      return ControlKind::RadioButton;
    case Kind::PopupMenu:
      return ControlKind::PopupMenu;
    case Kind::Slider:
      return ControlKind::Slider;
    case Kind::EditField:
      return ControlKind::EditField;
    case Kind::StaticText:
      return ControlKind::StaticText;
    case Kind::List:
      return ControlKind::ListBox;
  }
  return ControlKind::StaticText;
}

// The values of the controls that the stored texts below set, by name.
std::map<std::string, int> Values(const PrefsWindow& window) {
  std::map<std::string, int> values;
  // Check boxes and radio buttons become 0 or 1, popups give their index and sliders give their
  // value, so the map compares directly with the catalogue's integer defaults. Edit fields, static
  // texts and list boxes are left out.
  for (const Control* control : window.Controls()) {
    if (auto* c = dynamic_cast<const CheckBox*>(control)) values[c->Name()] = c->Value();
    if (auto* c = dynamic_cast<const RadioButton*>(control)) values[c->Name()] = c->Value();
    if (auto* c = dynamic_cast<const PopupMenu*>(control)) values[c->Name()] = c->ListIndex();
    if (auto* c = dynamic_cast<const Slider*>(control)) values[c->Name()] = c->Value();
  }
  return values;
}

using PrefsWindowStoredValues = PrefsWindowFixture;

// Every catalogue setting must name a control of the matching kind. Its value is then compared by
// kind: list rows, edit-field text, or the integer taken from Values.
TEST_F(PrefsWindowStoredValues, AFreshStoreGivesEverySettingItsFactoryDefault) {
  Install({"firefox"});
  PrefsWindow& window = PrefsWindow::instance();
  const std::map<std::string, int> values = Values(window);
  for (const SettingsCatalogue::Setting& setting : SettingsCatalogue::All()) {
    const std::string name(setting.control);
    SCOPED_TRACE(name);
    const Control& control = window.Find(name);
    EXPECT_EQ(control.Kind(), ControlKindOf(setting.kind));
    // The window's Open gives the Smart Handling date yesterday's date.
    if (setting.control == "DateMonth" || setting.control == "DateDay" || setting.control == "DateYear") continue;
    if (setting.control == "FileExtensions") {
      const auto& list = dynamic_cast<const ListBox&>(control);
      ASSERT_EQ(list.ListCount(), 28);
      for (int row = 0; row < 28; ++row) EXPECT_EQ(list.List(row), SettingsCatalogue::FactoryExtensions()[row]);
    } else if (setting.kind == Kind::List) {
      EXPECT_EQ(dynamic_cast<const ListBox&>(control).ListCount(), 0);
    } else if (setting.kind == Kind::EditField) {
      EXPECT_EQ(dynamic_cast<const EditField&>(control).Text(), setting.factoryText);
    } else if (setting.kind != Kind::StaticText) {
      // at throws when Values did not record the name, so a kind missing from Values fails the
      // test instead of reading a zero.
      EXPECT_EQ(values.at(name), setting.factoryDefault);
    }
  }
  // Building the window sets both globals from their boxes and marks the one-time quality reset as
  // done in the store.
  EXPECT_FALSE(GlobalThings::CopyHiddenFiles);
  EXPECT_TRUE(GlobalThings::notOptimize_Files);
  EXPECT_EQ(store.readItem("Starting Up", "First Run 6"), "false") << "the quality's one-time reset is done";
}

// Only the differences are listed. The test lays them over a baseline read from a window built on
// an empty store.
struct StoredCase {
  const char* name;
  std::string prefs;
  std::map<std::string, int> expected;  // the controls whose value differs from the factory default
};

// In the first two cases First Run 6 is stored as false, so the stored quality (85, or 60 under
// the older section name) is applied. In the third case that mark is missing, so the stored 85
// gives way to the reset and does not appear among the differences.
TEST_F(PrefsWindowStoredValues, StoredValuesUnderCurrentAndOlderNamesReachTheControls) {
  const StoredCase cases[] = {
      {"current names",
       " \n[Dialog Preferences]\nHelpTags=false\n"
       " \n[General Preferences]\nShowAdvancedPrefs=true\n"
       " \n[Special Handling]\nDo not copy and/or handle hidden files=false\n"
       "Synchronize duplicate web folder case sensitive=false\n"
       "Do not optimize files whose name starts with \"_\" or \"-\"=false\n"
       " \n[Various Options]\nAlways handle a dropped folder recursively=true\n"
       "Capitalize duplicate web folder name=true\nView web page in Safari=false\n"
       " \n[Finishing]\nWrite data to the History Log=false\nLive-scroll listings=false\nCreatorTypeList=2\n"
       "Change creator type:=true\n"
       " \n[Font Size of Main Window Logs]\n10 Point=false\n11 Point=false\n12 Point=true\n"
       " \n[JPEG Image Quality Index]\nJPEGquality=85\n"
       "Convert PNGs without a mask or with a useless mask to JPEGs=false\n"
       " \n[PNG Compression Level]\nLevel 1=true\nLevel 2=false\nLevel 3=false\n"
       " \n[Starting Up]\nFirst Run 6=false\n",
       {{"HelpInfo", 0},
        {"ShowAdvancedControls", 1},
        {"NotCopyInvisibleFiles", 0},
        {"ConsiderCase", 0},
        {"NotOptimizeSpecialFiles", 0},
        {"AlwaysDropRecursive", 1},
        {"CapDupWebFolderName", 1},
        {"ViewPageInBrowser", 0},
        {"WriteToHistoryLog", 0},
        {"LiveScroll", 0},
        {"CreatorType", 1},
        {"CreatorTypeList", 2},
        {"FontSize11", 0},
        {"FontSize12", 1},
        {"JPEGquality", 85},
        {"ConvertPNG", 0},
        {"CompressLow", 1},
        {"CompressHigh", 0},
        {"PNGcompressionLevel", 0}}},
      {"older names",
       " \n[Blocking Hidden Files]\nDo not copy and/or handle hidden files=false\n"
       " \n[Special Handling]\nUpdate/Synchronize duplicate web folder case sensitive=false\n"
       " \n[Duplicate Web Folder Name]\nCapitalize duplicate web folder name=true\n"
       " \n[Finishing]\nCreator Type=true\n"
       " \n[Font Size of Log and Manual]\n10 Point=true\n11 Point=false\n"
       " \n[JPEG Image Quality (also for mask-free PNGs)]\nJPEGquality=60\n"
       " \n[JPEG Image Quality Index]\nConvert PNGs without masks to JPEGs=false\n"
       " \n[Starting Up]\nFirst Run 6=false\n",
       {{"NotCopyInvisibleFiles", 0},
        {"ConsiderCase", 0},
        {"CapDupWebFolderName", 1},
        {"CreatorType", 1},
        {"FontSize10", 1},
        {"FontSize11", 0},
        {"JPEGquality", 60},
        {"ConvertPNG", 0}}},
      {"a stored quality before the one-time reset",
       " \n[JPEG Image Quality Index]\nJPEGquality=85\n"
       " \n[PNG Compression Level]\nLevel 1=false\nLevel 2=false\nLevel 3=false\n",
       {{"CompressHigh", 0}}},
  };
  // Three applications give the creator list enough rows for the stored row 2 to be selectable.
  Install({"epiphany", "firefox", "opera"});
  for (const StoredCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The baseline window is torn down and the fixture rebuilt, and the case's text is stored
    // before instance() builds the next window, because the window reads the store only when it is
    // built.
    Store("");
    std::map<std::string, int> expected = Values(PrefsWindow::instance());
    TearDown();
    SetUp();
    Store(c.prefs);
    for (const auto& [name, value] : c.expected) expected[name] = value;
    EXPECT_EQ(Values(PrefsWindow::instance()), expected);
    TearDown();
    SetUp();
  }
}

// Loading reads the globals from the stored boxes. The quality shows 70, while the stored 85 is
// left in the store untouched.
TEST_F(PrefsWindowStoredValues, LoadingKeepsTheGlobalsInStepAndWritesOnlyTheResetMark) {
  const std::string prefs =
      " \n[Special Handling]\nDo not copy and/or handle hidden files=false\n"
      "Do not optimize files whose name starts with \"_\" or \"-\"=false\n"
      " \n[JPEG Image Quality Index]\nJPEGquality=85\n";
  Store(prefs);
  PrefsWindow& window = PrefsWindow::instance();
  EXPECT_TRUE(GlobalThings::CopyHiddenFiles);
  EXPECT_FALSE(GlobalThings::notOptimize_Files);
  EXPECT_EQ(window.JPEGquality.Value(), 70) << "reset once per installation";
  EXPECT_EQ(store.readItem("JPEG Image Quality Index", "JPEGquality"), "85") << "the stored quality is kept";
  // The only thing loading writes is the Starting Up section with the reset mark. The store holds
  // carriage returns as line ends, so the expected text is converted to match.
  std::string expected = prefs + " \n[Starting Up]\nFirst Run 6=false\n";
  for (char& c : expected)
    if (c == '\n') c = '\r';
  EXPECT_EQ(store.PrefText, expected);
}

// The rows come out in a fixed order, not the order given to Install, and the stored index 2
// selects the third row.
TEST_F(PrefsWindowStoredValues, TheCreatorTypeRowsAreTheInstalledApplicationsInTheirOrder) {
  Install({"geany", "opera", "firefox", "epiphany"});
  Store(" \n[Finishing]\nCreatorTypeList=2\n");
  PrefsWindow& window = PrefsWindow::instance();
  ASSERT_EQ(window.CreatorTypeList.ListCount(), 4);
  EXPECT_EQ(window.CreatorTypeList.List(0), "sfri     (Safari)");
  EXPECT_EQ(window.CreatorTypeList.List(1), "MOZB (Firefox)");
  EXPECT_EQ(window.CreatorTypeList.List(2), "OPRA  (Opera)");
  EXPECT_EQ(window.CreatorTypeList.List(3), "R*ch   (BBEdit)");
  EXPECT_EQ(window.CreatorTypeList.Text(), "OPRA  (Opera)");
}

// With only two rows, the stored index 2 has no row, so the first row stays selected.
TEST_F(PrefsWindowStoredValues, AStoredCreatorRowBeyondTheRowsFoundLeavesTheFirstSelected) {
  Install({"epiphany", "opera"});
  Store(" \n[Finishing]\nCreatorTypeList=2\n");
  EXPECT_EQ(PrefsWindow::instance().CreatorTypeList.ListIndex(), 0);
}

// With nothing installed the list is empty, and its index is -1, meaning no selection.
TEST_F(PrefsWindowStoredValues, NoApplicationFoundLeavesTheCreatorTypesEmpty) {
  Store(" \n[Finishing]\nCreatorTypeList=0\n");
  EXPECT_EQ(PrefsWindow::instance().CreatorTypeList.ListCount(), 0);
  EXPECT_EQ(PrefsWindow::instance().CreatorTypeList.ListIndex(), -1);
}

}  // namespace
