// The help tags of the Preferences window: the switch's stored state, the
// round trip through controlHelpTagList, the tags set on pointer entry and
// the pointer handlers of the quality number and the update-check box.
#include "PrefsWindowFixture.h"

#include "prefswindow/PrefsWindowLayout.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QToolTip>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>
#include <map>
#include <string>

namespace {

using Platform::Control;

// The shared texts for disabled controls and for selection hints that several tests compare
// against.
constexpr const char* kCreatorTypeDisabled =
    "Currently disabled because the Change Creator Type checkbox has not been checked.";
constexpr const char* kNoItemSelected = "Currently disabled because no item has been selected in the list.";
constexpr const char* kExcludeAnyItem =
    "To select more than one item, hold down the Command key (Apple key) while selecting.";
constexpr const char* kExcludeFiles =
    "To select more than one file, hold down the Command key (Apple key) while selecting.";
constexpr const char* kRemoveItemEnabled =
    "Remove selected item(s) from the list. Hold down the Command key (Apple key) for multiple selections.";

// Every control's tag, by name.
std::map<std::string, std::string> Tags(const PrefsWindow& window) {
  // The tags are keyed by control name, so the comparison does not depend on control order; a
  // repeated name would keep only its last tag.
  std::map<std::string, std::string> tags;
  for (const Control* control : window.Controls()) tags[control->Name()] = control->HelpTag();
  return tags;
}

// The tags the layout builds the controls with.
std::map<std::string, std::string> LayoutTags() {
  // The tags as written in the layout table, before any state-dependent text is set.
  std::map<std::string, std::string> tags;
  for (const Platform::ControlSpec& row : PrefsWindowLayout::All()) tags[row.name] = row.helpTag;
  return tags;
}

using HelpTags = PrefsWindowFixture;

TEST_F(HelpTags, TheStoredSwitchGivesEveryControlItsTagOrNone) {
  struct Case {
    const char* name;
    const char* prefs;
    bool on;
  };
  // Missing and empty values both leave tags on. The value is read without regard to letter case,
  // so "FaLsE" turns them off.
  const Case cases[] = {
      {"missing", "", true},
      {"empty", " \n[Dialog Preferences]\nHelpTags=\n", true},
      {"true", " \n[Dialog Preferences]\nHelpTags=true\n", true},
      {"FaLsE", " \n[Dialog Preferences]\nHelpTags=FaLsE\n", false},
  };
  // Four controls differ from the layout because their tags describe the state at build:
  // CreatorType unchecked and nothing selected in either list.
  std::map<std::string, std::string> onTags = LayoutTags();
  onTags["CreatorTypeList"] = kCreatorTypeDisabled;  // CreatorType is off
  // Set when the buttons open: nothing is selected yet.
  onTags["ExcludeFileButton"] = kExcludeAnyItem;
  onTags["RemoveExtension"] = "Currently disabled because no file extension has been selected in the list.";
  onTags["RemoveItem"] = kNoItemSelected;
  // Same names, all tags empty.
  std::map<std::string, std::string> offTags = onTags;
  for (auto& [name, tag] : offTags) tag.clear();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Store(c.prefs);
    PrefsWindow& window = PrefsWindow::instance();
    EXPECT_EQ(window.HelpInfo.Value(), c.on);
    EXPECT_EQ(Tags(window), c.on ? onTags : offTags);
    TearDown();
    SetUp();
  }
  // Exactly 45 controls carry a tag while tags are on.
  EXPECT_EQ(std::count_if(onTags.begin(), onTags.end(), [](const auto& tag) { return !tag.second.empty(); }), 45);
}

TEST_F(HelpTags, OffThenOnRestoresTheKeptTagsAndSetsTheFixedTexts) {
  PrefsWindow& window = PrefsWindow::instance();
  std::map<std::string, std::string> expected = Tags(window);
  window.RemoveItem.SetEnabled(true);
  window.HelpInfo.SetValue(false);
  // Switching off keeps every tag in controlHelpTagList; 51 tabs separate 52 entries. It also
  // records the control list, then empties every tag.
  EXPECT_EQ(std::count(window.controlHelpTagList.begin(), window.controlHelpTagList.end(), '\t'), 51);
  EXPECT_TRUE(window.controlList.has_value());
  for (const auto& [name, tag] : Tags(window)) EXPECT_EQ(tag, "") << name;

  window.RemoveItem.SetEnabled(false);
  window.HelpInfo.SetValue(true);
  // Switching back on restores the kept tags, except for six controls that are given fixed texts
  // or none.
  expected["JPEGquality"] =
      "Specify the resulting image quality when optimizing JPEG images. Lower quality means higher savings in bytes. "
      "Default is 70%. 100% Quality means no optimization.";
  expected["RemoveExtension"] =
      "Remove a selected file extension from the list. To select a file extension, you click on it. If you click "
      "outside the list, you deselect it.";
  expected["Canvas3"] = "";
  expected["ExcludeFileButton"] = kExcludeFiles;
  expected["Canvas6"] = "";
  expected["RemoveItem"] = kNoItemSelected;
  EXPECT_EQ(Tags(window), expected);

  // RemoveItem's restored text depends on whether it is enabled when tags come back on.
  window.RemoveItem.SetEnabled(true);
  window.HelpInfo.SetValue(false);
  window.HelpInfo.SetValue(true);
  EXPECT_EQ(window.RemoveItem.HelpTag(), kRemoveItemEnabled);
}

TEST_F(HelpTags, CancelAfterASwitchOffBringsTheTagsBack) {
  PrefsWindow& window = PrefsWindow::instance();
  window.Show();
  window.HelpInfo.SetValue(false);
  // Cancel puts the value captured at activation back.
  window.CancelButtonPressed = true;
  // With CancelButtonPressed set, switching back on restores the kept tags, both for the switch
  // itself and for other controls.
  window.HelpInfo.SetValue(true);
  EXPECT_EQ(window.HelpInfo.HelpTag(),
            "Activate the Help Tags that appear when you move the pointer over controls that need some explanation.");
  EXPECT_EQ(window.WasteTabs.HelpTag(), LayoutTags().at("WasteTabs"));
}

TEST_F(HelpTags, EnteringAControlSetsTheTagOfItsStateWhileTagsAreOn) {
  struct Case {
    const char* control;
    const char* enabledTag;
    const char* disabledTag;
  };
  // Each case gives the tag for the control's enabled state and the one for its disabled state.
  const Case cases[] = {
      {"RemoveCSScomments",
       "Remove /* comments */ in css code. If the code contains certain css hacks like */*/ you should not use this "
       "option.",
       "Currently disabled because the Remove Multi-line Script Comments checkbox has not been checked."},
      {"RemoveMacromediaComments",
       "Remove special comments that use the hash sign # in the begin tag. Web pages with the .spm or .spml "
       "extension are excluded from this operation.",
       "Currently disabled because the Remove Comments checkbox has not been checked."},
      {"RemoveOptionalEndTags",
       "Remove end tags that are not strictly required. X(HT)ML code always requires end tags and is not touched.",
       "Currently disabled because 'Treat all code as XHTML' has been checked."},
      {"AllReturns",
       "Remove all returns, resulting in maximum savings and making your code very difficult to be read by humans.",
       "Currently disabled because the Remove Returns checkbox has not been checked."},
      {"WasteReturns",
       "Remove only those returns which are considered as waste, resulting in less savings but an optimized page "
       "that is still readable to humans.",
       "Currently disabled because the Remove Returns checkbox has not been checked."},
      {"AllTabs", "Remove all tabs.",
       "Currently disabled because the Remove Waste White Space and Tabs checkbox has not been checked."},
      {"WasteTabs", "Remove only waste tabs. Waste tabs are often used for code indentation.",
       "Currently disabled because the Remove Waste White Space and Tabs checkbox has not been checked."},
      {"RemoveQuotes",
       "Remove unneeded quotation marks from attribute values and hyperlink strings. X(HT)ML code always requires "
       "quotation marks and is not touched.",
       "Currently disabled because 'Treat all code as XHTML' has been checked."},
      {"CreatorTypeList",
       "Select a creator type. The menu populates itself with the relevant applications currently available on your "
       "computer.",
       kCreatorTypeDisabled},
      {"CheckUpdate",
       "Automatically check for an update of Quillmere when you launch the program. Works only if you have a "
       "permanent Internet connection.",
       "Currently disabled because the Cable/ADSL/VDSL/T1/T3 checkbox has not been checked."},
  };
  PrefsWindow& window = PrefsWindow::instance();
  window.Show();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    Control& control = window.Find(c.control);
    // Tags are switched on each pass because the previous pass ended with them off.
    window.HelpInfo.SetValue(true);
    control.SetEnabled(true);
    PointerEnters(control);
    EXPECT_EQ(control.HelpTag(), c.enabledTag);
    control.SetEnabled(false);
    PointerEnters(control);
    EXPECT_EQ(control.HelpTag(), c.disabledTag);
    // With tags off, entering leaves the tag empty even on an enabled control.
    window.HelpInfo.SetValue(false);
    control.SetEnabled(true);
    PointerEnters(control);
    EXPECT_EQ(control.HelpTag(), "") << "tags off";
  }
}

// The longest tag shows wrapped at a readable width, not as one line as
// wide as the screen.
TEST_F(HelpTags, ATagShowsWrappedAtAReadableWidth) {
  PrefsWindow& window = PrefsWindow::instance();
  // Tab 1 is chosen so that the longest tag belongs to a control that is on screen.
  window.TabPanel1.SetValue(1);
  window.Show();
  const Control* longest = nullptr;
  for (const Control* control : window.Controls())
    if (control->IsShown() && (longest == nullptr || control->HelpTag().size() > longest->HelpTag().size()))
      longest = control;
  ASSERT_NE(longest, nullptr);
  // Only a tag over 150 characters is long enough to need wrapping.
  ASSERT_GT(longest->HelpTag().size(), 150u) << longest->Name();
  QWidget& widget = *longest->QtWidget();
  const QPoint at(widget.width() / 2, widget.height() / 2);
  // Sending a tooltip event at the control's centre makes Qt show the tip as it would on hover.
  QHelpEvent help(QEvent::ToolTip, at, widget.mapToGlobal(at));
  QCoreApplication::sendEvent(&widget, &help);
  const QWidget* tip = nullptr;
  for (const QWidget* shown : QApplication::topLevelWidgets())
    if (shown->inherits("QTipLabel") && shown->isVisible()) tip = shown;
  ASSERT_NE(tip, nullptr) << longest->Name();
  const QFontMetrics metrics(tip->font());
  // The tip must be no wider than 90 average characters and at least two lines tall, which shows
  // it was wrapped.
  EXPECT_LE(tip->width(), 90 * metrics.averageCharWidth()) << longest->Name();
  EXPECT_GE(tip->height(), 2 * metrics.lineSpacing()) << longest->Name();
  // Hiding the tip keeps it from being present during later tests.
  QToolTip::hideText();
}

TEST_F(HelpTags, TheUpdateCheckFlagFollowsThePointerWithTagsOnOrOff) {
  PrefsWindow& window = PrefsWindow::instance();
  window.Show();
  for (bool tagsOn : {true, false}) {
    // checkUpdateEntered follows the pointer in both states, whether or not tags are on.
    window.HelpInfo.SetValue(tagsOn);
    EXPECT_FALSE(window.checkUpdateEntered);
    PointerEnters(window.CheckUpdate);
    EXPECT_TRUE(window.checkUpdateEntered) << tagsOn;
    PointerLeaves(window.CheckUpdate);
    EXPECT_FALSE(window.checkUpdateEntered) << tagsOn;
  }
}

TEST_F(HelpTags, TheQualityNumberShowsTheArrowAndFollowsTheSliderOnPointerMoves) {
  PrefsWindow& window = PrefsWindow::instance();
  window.Show();
  // Entering the quality number sets an arrow override cursor, and leaving removes it.
  PointerEnters(window.QualityValue);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ArrowCursor);
  PointerLeaves(window.QualityValue);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  // Blanking the text first shows that a pointer move over GroupBox14 refreshes the number from
  // the slider.
  window.JPEGquality.SetValue(88);
  window.QualityValue.SetText("");
  QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QCoreApplication::sendEvent(window.GroupBox14.QtWidget(), &move);
  EXPECT_EQ(window.QualityValue.Text(), "88");
}

}  // namespace
