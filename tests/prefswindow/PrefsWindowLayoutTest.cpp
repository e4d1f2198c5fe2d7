// The window as built, before its Open handlers run, against the layout
// the window is specified with: every control in creation order with its
// kind, parent, place, caption, text size and initial state.
#include "PrefsWindowFixture.h"

#include "platform/ui/ControlLookup.h"

#include <QImage>
#include <QWidget>

#include <vector>

using namespace Platform;

namespace {

// Two-letter aliases keep each row of kLayout on a single line.
constexpr ControlKind PB = ControlKind::PushButton, TP = ControlKind::TabPanel, CB = ControlKind::CheckBox,
                      RB = ControlKind::RadioButton, GB = ControlKind::GroupBox, ST = ControlKind::StaticText,
                      CV = ControlKind::Canvas, PM = ControlKind::PopupMenu, SL = ControlKind::Slider,
                      EF = ControlKind::EditField, LB = ControlKind::ListBox;
// Marks a row whose control has no value that ValueOf reads. It must differ from -1, which list
// boxes and popups report when no row is selected, as FileExtensions and CreatorTypeList do.
constexpr int kNoValue = -2;

struct Row {
  const char* name;
  ControlKind kind;
  const char* parent;
  // The tab page a control is placed on. Only direct children of TabPanel1 carry a page other than
  // 0; controls inside a group box or canvas carry 0.
  int page;
  Bounds bounds;
  const char* caption;
  // Point size as built; canvases and the slider have 0.
  int textSize;
  // The last three members have defaults, so a row writes them only when one differs, and always
  // in this order. A row that needs enabled set to false must therefore also give value and
  // visible, as RemoveExtension does.
  int value = kNoValue;  // on (1) or off, a popup's row, a slider's or tab panel's value
  bool visible = true;
  bool enabled = true;
};

// Line breaks inside these long captions are single CR characters.
const char* const kStaticText3 =
    "If you want to exclude certain files and/or folders from being optimized, select these to put their names in "
    "this field.\r\rFolders are in bold text to distinguish them from files.";
const char* const kStaticText5 =
    "In 'Date + Time' mode the modification date and time are compared between the original files and the duplicate "
    "(optimized) files. This mode is most used in practice.\rIn this mode a file is handled only if the original file "
    "was changed at a later date, or at a later time on the same date, as the duplicate (optimized) file.  New files "
    "are always handled.\rOnce a file has been handled, it will not be handled again, until you change it.";
const char* const kStaticText7 =
    "In 'Since <date>' mode a file can be handled more than once if it has been created or changed either today or "
    "since the date specified by you.\rThe default date for the 'Since <date>' mode is yesterday.";
const char* const kStaticText33 =
    "In 'File Size' mode the size of a web page or a jpeg/png image is compared between the original file currently "
    "being processed and the same file processed in a previous session.\rThis means that only those web pages and "
    "jpeg/png images which actually increased or decreased in size are handled.\rThe 'File Size' mode is not "
    "available for non-optimized files like GIFs, PDFs, MOVs, MP3s, etc.";

// clang-format off
const Row kLayout[] = {
    {"SavePrefButton", PB, "", 0, {540, 476, 70, 20}, "Save", 12},
    {"CancelPrefButton", PB, "", 0, {457, 476, 70, 20}, "Cancel", 12},
    {"DefaultPrefButton", PB, "", 0, {229, 476, 215, 20}, "Set &Defaults for This Tab Panel", 12},
    {"TabPanel1", TP, "", 0, {20, 7, 595, 449}, "", 12, 0},
    {"HelpInfo", CB, "", 0, {20, 463, 120, 20}, "Enable Help Tags", 11, 1},
    {"ShowAdvancedControls", CB, "", 0, {20, 486, 160, 18}, "Show Advanced Settings", 11, 0},
    {"GroupBox2", GB, "TabPanel1", 0, {40, 48, 123, 391}, "File Extensions", 12},
    {"GroupBox4", GB, "TabPanel1", 0, {188, 48, 407, 282}, "Files and/or Folders to Exclude from Being Optimized", 12},
    {"GroupBox3", GB, "TabPanel1", 0, {188, 339, 407, 99}, "Special Handling", 12},
    {"StaticText1", ST, "GroupBox2", 0, {56, 75, 105, 44}, "Only optimize files with any of these file extensions:", 11},
    {"FileExtensions", LB, "GroupBox2", 0, {55, 121, 93, 265}, "", 12, -1},
    {"RemoveExtension", PB, "GroupBox2", 0, {67, 401, 70, 20}, "Remove", 11, kNoValue, true, false},
    {"ExcludeFileButton", PB, "GroupBox4", 0, {220, 206, 105, 20}, "Select File(s)...", 11},
    {"StaticText3", ST, "GroupBox4", 0, {204, 76, 147, 124}, kStaticText3, 11},
    {"ExcludeFolderButton", PB, "GroupBox4", 0, {220, 239, 105, 20}, "Select Folder...", 11},
    {"Canvas5", CV, "GroupBox4", 0, {396, 294, 174, 19}, "", 0},
    {"RemoveItem", PB, "GroupBox4", 0, {379, 291, 180, 20}, " Remove Item(s) from the List", 11, kNoValue, true, false},
    {"ExcludedItems", LB, "GroupBox4", 0, {358, 79, 222, 199}, "", 11, -1},
    {"CaseSensitive", CB, "GroupBox4", 0, {203, 273, 130, 20}, "Case sensitive", 11, 1},
    {"NestedFolders", CB, "GroupBox4", 0, {203, 297, 148, 20}, "Support nested folders", 11, 1},
    {"NotCopyInvisibleFiles", CB, "GroupBox3", 0, {203, 361, 247, 20}, "Do not copy and/or handle hidden files", 11, 1},
    {"ConsiderCase", CB, "GroupBox3", 0, {203, 385, 309, 20}, "Synchronize duplicate web folder case sensitive", 11, 1},
    {"NotOptimizeSpecialFiles", CB, "GroupBox3", 0, {203, 409, 330, 20}, "Do not optimize files whose name starts with \"_\" or \"-\"", 11, 1},

    {"GroupBox1", GB, "TabPanel1", 1, {40, 48, 555, 391}, "Optimization Options", 12},
    {"AllCodeXHTML", CB, "GroupBox1", 0, {55, 70, 170, 20}, "Treat all code as XHTML", 11, 0},
    {"OptimizeJS", CB, "GroupBox1", 0, {55, 94, 532, 20}, "Optimize script code (JavaScript, Java, VBscript, CFscript, Lasso, CSS, ASP, JSP, PHP, TPL, CSP)", 11, 1},
    {"RemoveCommentsJS", CB, "GroupBox1", 0, {55, 118, 230, 20}, "Remove single-line script comments", 11, 1},
    {"RemoveBlockCommentsJS", CB, "GroupBox1", 0, {55, 142, 230, 20}, "Remove multi-line script comments", 11, 1},
    {"RemoveCSScomments", CB, "GroupBox1", 0, {333, 142, 210, 20}, "Remove also /* css comments */", 11, 0},
    {"RemoveCommentsHTML", CB, "GroupBox1", 0, {55, 166, 275, 20}, "Remove comments from (X)HTML and CF code", 11, 1},
    {"RemoveMacromediaComments", CB, "GroupBox1", 0, {333, 166, 220, 20}, "Remove also <!--# comments -->", 11, 0},
    {"Canvas3", CV, "GroupBox1", 0, {50, 261, 180, 22}, "", 0},
    {"RemoveOptionalEndTags", CB, "GroupBox1", 0, {55, 262, 180, 20}, "Remove optional end tags", 11, 1},
    {"RemoveReturns", CB, "GroupBox1", 0, {55, 190, 228, 20}, "Remove returns (CRs / CRLFs / LFs)", 11, 1},
    {"Canvas1", CV, "GroupBox1", 0, {331, 187, 250, 24}, "", 0},
    {"AllReturns", RB, "Canvas1", 0, {333, 190, 85, 20}, "All returns", 11, 1},
    {"WasteReturns", RB, "Canvas1", 0, {429, 190, 135, 20}, "Only waste returns", 11, 0},
    {"RemoveRedundantTags", CB, "GroupBox1", 0, {55, 238, 200, 20}, "Remove redundant custom tags", 11, 1},
    {"RemoveSpace", CB, "GroupBox1", 0, {55, 214, 228, 20}, "Remove waste white space and tabs", 11, 1},
    {"Canvas2", CV, "GroupBox1", 0, {331, 211, 250, 24}, "", 0},
    {"AllTabs", RB, "Canvas2", 0, {333, 214, 80, 20}, "All tabs", 11, 1},
    {"WasteTabs", RB, "Canvas2", 0, {429, 214, 125, 20}, "Only waste tabs", 11, 0},
    {"Canvas6", CV, "GroupBox1", 0, {50, 285, 220, 22}, "", 0},
    {"RemoveQuotes", CB, "GroupBox1", 0, {55, 286, 220, 20}, "Remove unneeded quotation marks", 11, 1},
    {"OptimizeJPEGimages", CB, "GroupBox1", 0, {55, 310, 150, 20}, "Optimize JPEG images", 11, 1},
    {"OptimizePNGimages", CB, "GroupBox1", 0, {55, 334, 150, 20}, "Optimize PNG images", 11, 1},
    {"StaticText32", ST, "GroupBox1", 0, {215, 334, 375, 20}, "Under the Miscellaneous tab you can specify the compression level.", 11, kNoValue, false},
    {"EncodeEmail", CB, "GroupBox1", 0, {55, 358, 162, 20}, "Encode email addresses", 11, 0},
    {"QualifyURLS", CB, "GroupBox1", 0, {55, 382, 100, 20}, "Qualify URLs", 11, 0},
    {"ReplaceAmp", CB, "GroupBox1", 0, {55, 406, 188, 20}, "Replace &&amp; in URLs with &&", 11, 0},
    {"StaticText28", ST, "GroupBox1", 0, {215, 310, 365, 20}, "Under the Miscellaneous tab you can specify the image quality.", 11, kNoValue, false},

    {"GroupBox6", GB, "TabPanel1", 2, {40, 48, 555, 391}, "Smart Handling", 12},
    {"StaticText4", ST, "GroupBox6", 0, {56, 70, 360, 28}, "Smart Handling enables you to optimize only your modified files.\rThere are four modes:", 11},
    {"DateTime", RB, "GroupBox6", 0, {96, 100, 100, 20}, "Date + Time", 11, 1},
    {"StaticText5", ST, "GroupBox6", 0, {56, 125, 530, 70}, kStaticText5, 11},
    {"DateToday", RB, "GroupBox6", 0, {96, 195, 70, 20}, "Today", 11, 0},
    {"RealDateField", ST, "GroupBox6", 0, {253, 191, 120, 20}, "", 10, kNoValue, false},
    {"StaticText6", ST, "GroupBox6", 0, {56, 222, 520, 30}, "In 'Today' mode a file can be handled more than once. Only files that have been changed or created today are handled.", 11},
    {"DateDefined", RB, "GroupBox6", 0, {96, 255, 55, 20}, "Since:", 11, 0},
    {"DateMonth", PM, "GroupBox6", 0, {159, 256, 100, 20}, "January", 12, 0, true, false},
    {"DateDay", PM, "GroupBox6", 0, {274, 256, 55, 20}, "  1", 12, 0, true, false},
    {"DateYear", EF, "GroupBox6", 0, {344, 254, 45, 20}, "2005", 12, kNoValue, true, false},
    {"StaticText7", ST, "GroupBox6", 0, {56, 285, 520, 43}, kStaticText7, 11},
    {"FileSize", RB, "GroupBox6", 0, {96, 330, 72, 20}, "File Size", 11, 0},
    {"StaticText33", ST, "GroupBox6", 0, {56, 357, 520, 67}, kStaticText33, 11},
    {"FAQs", PB, "GroupBox6", 0, {424, 80, 150, 18}, "Questions and Answers", 11},

    {"GroupBox10", GB, "TabPanel1", 3, {40, 108, 280, 125}, "Various Options", 12},
    {"AlwaysDropRecursive", CB, "GroupBox10", 0, {55, 178, 258, 20}, "Always handle a dropped folder recursively", 11, 0},
    {"CapDupWebFolderName", CB, "GroupBox10", 0, {55, 154, 250, 20}, "Capitalize duplicate web folder name", 11, 0},
    {"ViewPageInBrowser", CB, "GroupBox10", 0, {55, 130, 217, 20}, "View web page in Safari", 11, 1},
    {"GroupBox5", GB, "TabPanel1", 3, {40, 243, 280, 104}, "Finishing", 12},
    {"LiveScroll", CB, "GroupBox5", 0, {55, 265, 130, 20}, "Live-scroll listings", 11, 1},
    {"WriteToHistoryLog", CB, "GroupBox5", 0, {55, 289, 187, 20}, "Write data to the History Log", 11, 1},
    {"CreatorType", CB, "GroupBox5", 0, {55, 314, 140, 20}, "Change creator type:", 11, 0},
    {"CreatorTypeList", PM, "GroupBox5", 0, {213, 315, 82, 20}, "", 11, -1},
    {"GroupBox11", GB, "TabPanel1", 3, {345, 108, 250, 50}, "Font Size of Main Window Logs", 12},
    {"FontSize10", RB, "GroupBox11", 0, {359, 130, 70, 20}, "10 Point", 11, 0},
    {"FontSize11", RB, "GroupBox11", 0, {435, 130, 70, 20}, "11 Point", 11, 1},
    {"FontSize12", RB, "GroupBox11", 0, {512, 130, 70, 20}, "12 Point", 11, 0},
    {"GroupBox14", GB, "TabPanel1", 3, {345, 168, 250, 126}, "JPEG Image Quality Index", 12},
    {"JPEGquality", SL, "GroupBox14", 0, {360, 209, 220, 16}, "", 0, 70},
    {"StaticText24", ST, "GroupBox14", 0, {360, 189, 40, 15}, "Low", 11},
    {"StaticText25", ST, "GroupBox14", 0, {398, 189, 70, 15}, "Moderate", 11},
    {"StaticText35", ST, "GroupBox14", 0, {475, 189, 40, 15}, "High", 11},
    {"StaticText26", ST, "GroupBox14", 0, {517, 189, 63, 15}, "Very High", 11},
    {"StaticText16", ST, "GroupBox14", 0, {358, 228, 76, 18}, "Quality index:", 11},
    {"QualityValue", EF, "GroupBox14", 0, {437, 228, 26, 18}, "70", 11},
    {"StaticText27", ST, "GroupBox14", 0, {464, 228, 13, 18}, "%", 11},
    {"ConvertPNG", CB, "GroupBox14", 0, {359, 254, 232, 30}, "Convert PNGs without a mask or with a useless mask to JPEGs", 11, 1},
    {"GroupBox7", GB, "TabPanel1", 3, {345, 48, 250, 50}, "Internet Connection", 12},
    {"directConnect", CB, "GroupBox7", 0, {360, 70, 180, 20}, "Cable/ADSL/VDSL/T1/T3", 11, 1},
    {"GroupBox15", GB, "TabPanel1", 3, {345, 304, 250, 111}, "PNG Compression Level", 12},
    {"PNGcompressionLevel", PM, "TabPanel1", 3, {349, 424, 55, 20}, "2", 12, 1, false},
    {"StaticText31", ST, "GroupBox15", 0, {427, 327, 158, 82}, "The higher the compression level, the more time it takes to compress but it makes the image size smaller.\rThe image quality is the same at all levels.", 11},
    {"CompressLow", RB, "GroupBox15", 0, {359, 327, 62, 20}, "Level 1", 11, 0},
    {"CompressHigh", RB, "GroupBox15", 0, {359, 356, 62, 20}, "Level 2", 11, 1},
    {"CompressVeryHigh", RB, "GroupBox15", 0, {359, 385, 62, 20}, "Level 3", 11, 0},
    {"OptimizeOnlyImages", CB, "GroupBox10", 0, {55, 202, 235, 20}, "Optimize only JPEG and PNG images", 11, 0},
    {"GroupBox9", GB, "TabPanel1", 3, {40, 48, 280, 50}, "Starting Up", 12},
    {"CheckUpdate", CB, "GroupBox9", 0, {55, 70, 255, 20}, "Check for update of Quillmere", 11, 1},
};
// clang-format on

// The caption, text or selected row's text a control shows.
std::string CaptionOf(const Control& control) {
  // Check boxes, radio buttons, push buttons and group boxes report a caption. Static texts, edit
  // fields and popups report their text, a popup's being its selected row. Canvases, sliders, tab
  // panels and list boxes fall through to the empty string their rows hold.
  if (auto* c = dynamic_cast<const CheckBox*>(&control)) return c->Caption();
  if (auto* c = dynamic_cast<const RadioButton*>(&control)) return c->Caption();
  if (auto* c = dynamic_cast<const PushButton*>(&control)) return c->Caption();
  if (auto* c = dynamic_cast<const GroupBox*>(&control)) return c->Caption();
  if (auto* c = dynamic_cast<const StaticText*>(&control)) return c->Text();
  if (auto* c = dynamic_cast<const EditField*>(&control)) return c->Text();
  if (auto* c = dynamic_cast<const PopupMenu*>(&control)) return c->Text();
  return "";
}

// A check box or radio button gives 1 or 0, and popups and list boxes give their selected row (-1
// for none). Sliders and tab panels give their value. Every other kind gives kNoValue, so its row
// must leave value at the default.
int ValueOf(const Control& control) {
  if (auto* c = dynamic_cast<const CheckBox*>(&control)) return c->Value();
  if (auto* c = dynamic_cast<const RadioButton*>(&control)) return c->Value();
  if (auto* c = dynamic_cast<const PopupMenu*>(&control)) return c->ListIndex();
  if (auto* c = dynamic_cast<const Slider*>(&control)) return c->Value();
  if (auto* c = dynamic_cast<const TabPanel*>(&control)) return c->Value();
  if (auto* c = dynamic_cast<const ListBox*>(&control)) return c->ListIndex();
  return kNoValue;
}

using PrefsWindowLayout = PrefsWindowFixture;

TEST_F(PrefsWindowLayout, BuildsEveryControlInCreationOrderAsLaidOut) {
  // built() is used here rather than instance(), so the controls are seen as constructed. After
  // the Open handlers run, the text sizes of TabPanel1 and CreatorTypeList and the visibility of
  // StaticText28 no longer match these rows.
  PrefsWindow& window = PrefsWindow::built();
  // The count is asserted first, so that indexing kLayout by the window's control index can never
  // run past the end of the table.
  ASSERT_EQ(window.ControlCount(), static_cast<int>(std::size(kLayout)));
  for (int index = 0; index < window.ControlCount(); ++index) {
    const Row& row = kLayout[index];
    const Control& control = window.ControlAt(index);
    SCOPED_TRACE(row.name);
    // A wrong name means the creation order has drifted. Stopping here keeps the remaining checks
    // from comparing this row with a different control.
    ASSERT_EQ(control.Name(), row.name);
    EXPECT_EQ(control.Kind(), row.kind);
    // Window-level controls have no parent and are compared with the empty string their rows hold.
    EXPECT_EQ(control.Parent() != nullptr ? control.Parent()->Name() : "", row.parent);
    EXPECT_EQ(control.Page(), row.page);
    EXPECT_EQ(control.GetBounds(), row.bounds);
    EXPECT_EQ(CaptionOf(control), row.caption);
    EXPECT_EQ(control.TextSize(), row.textSize);
    EXPECT_EQ(ValueOf(control), row.value);
    EXPECT_EQ(control.Visible(), row.visible);
    EXPECT_EQ(control.Enabled(), row.enabled);
  }
}

// The window starts hidden, titled Preferences, 635 by 517 and not resizable. Save is the default
// button, Cancel is the cancel button, and the tab panel has four tabs.
TEST_F(PrefsWindowLayout, IsAHiddenFixedWindowReachedByItsClassName) {
  PrefsWindow& window = PrefsWindow::instance();
  // Comparing addresses proves that the second call returns the window that is already built.
  EXPECT_EQ(&PrefsWindow::instance(), &window) << "a second reference builds nothing";
  EXPECT_FALSE(window.Visible());
  EXPECT_EQ(window.Title(), "Preferences");
  EXPECT_EQ(window.Width(), 635);
  EXPECT_EQ(window.Height(), 517);
  EXPECT_FALSE(window.Resizable());
  // The window can also be found by name through the control lookup, under the class name
  // PrefsWindow.
  EXPECT_EQ(&WindowNamed("PrefsWindow"), &window);
  EXPECT_TRUE(window.SavePrefButton.IsDefault());
  EXPECT_TRUE(window.CancelPrefButton.IsCancel());
  EXPECT_EQ(window.TabPanel1.TabCount(), 4);
  EXPECT_EQ(window.TabPanel1.Caption(2), "Smart Handling");
}

TEST_F(PrefsWindowLayout, EachTabShowsOnlyItsOwnControlsBesideTheWindowLevelOnes) {
  PrefsWindow& window = PrefsWindow::instance();
  EXPECT_EQ(window.DefaultPrefButton.Caption(), "Set &Defaults for This Tab Panel") << "until the first change of tab";
  // Indexed by tab number: setting TabPanel1 to tab n must show captions[n] on the Defaults
  // button.
  const char* const captions[] = {"Set &Defaults for 'Filters'", "Set &Defaults for 'Optimizer'",
                                  "Set &Defaults for 'Smart Handling'", "Set &Defaults for 'Miscellaneous'"};
  // The tab each control lies on, from its group box; -1 for the window level.
  auto tabOf = [](const Control& control) {
    // Climbs from the control until its parent is TabPanel1, then reads that ancestor's page.
    // Example: AllReturns lies in Canvas1, which lies in GroupBox1, whose parent is TabPanel1, so
    // AllReturns is on tab 1. A window-level control such as HelpInfo reaches a null parent and
    // gives -1.
    const Control* top = &control;
    while (top->Parent() != nullptr && top->Parent()->Name() != "TabPanel1") top = top->Parent();
    // PNGcompressionLevel has TabPanel1 itself as its parent, so it reads its own page, 3.
    return top->Parent() == nullptr ? -1 : top->Page();
  };
  // Tab 0 comes last, so the test first moves away from it. Before any change the Defaults button
  // keeps its generic caption, and coming back to tab 0 must still set the 'Filters' caption.
  for (int tab : {1, 2, 3, 0}) {
    SCOPED_TRACE(tab);
    window.TabPanel1.SetValue(tab);
    EXPECT_EQ(window.DefaultPrefButton.Caption(), captions[tab]);
    for (const Control* control : window.Controls()) {
      // Its own flag and those of the controls it lies in (the advanced
      // settings are hidden while their switch is off).
      bool laidOutVisible = true;
      // A control counts as laid out visible only if it and every container above it have their
      // Visible flag set. A single hidden ancestor hides it.
      for (const Control* c = control; c != nullptr; c = c->Parent()) laidOutVisible = laidOutVisible && c->Visible();
      // A control is shown only if it is laid out visible and either sits at window level or lies
      // on the selected tab. A control on any other tab must be hidden even when its flags are
      // set.
      EXPECT_EQ(control->IsShown(), laidOutVisible && (tabOf(*control) == -1 || tabOf(*control) == tab))
          << control->Name();
    }
  }
  // PNGcompressionLevel and RealDateField are laid out hidden, so they stay hidden even while
  // their own tabs are selected.
  window.TabPanel1.SetValue(3);
  EXPECT_FALSE(window.PNGcompressionLevel.IsShown());
  window.TabPanel1.SetValue(2);
  EXPECT_FALSE(window.RealDateField.IsShown());
}

// Each radio group is formed by the buttons that share a parent: AllReturns and WasteReturns in
// Canvas1, AllTabs and WasteTabs in Canvas2, the Smart Handling modes in GroupBox6, the font sizes
// in GroupBox11 and the levels in GroupBox15.
TEST_F(PrefsWindowLayout, RadioGroupsFollowTheirParents) {
  PrefsWindow& window = PrefsWindow::instance();
  // Choosing the second button of a pair turns off the first button of that same pair only.
  window.WasteReturns.SetValue(true);
  EXPECT_FALSE(window.AllReturns.Value());
  EXPECT_TRUE(window.AllTabs.Value()) << "the other pair lies on another canvas";
  window.WasteTabs.SetValue(true);
  EXPECT_FALSE(window.AllTabs.Value());
  EXPECT_TRUE(window.WasteReturns.Value());

  // FileSize turns DateTime off. FontSize12 turns FontSize11 off but leaves CompressHigh, the
  // level checked at build, on.
  window.FileSize.SetValue(true);
  EXPECT_FALSE(window.DateTime.Value());
  window.FontSize12.SetValue(true);
  EXPECT_FALSE(window.FontSize11.Value());
  EXPECT_TRUE(window.CompressHigh.Value()) << "font sizes and levels are separate groups";
}

TEST_F(PrefsWindowLayout, FieldsSlidersAndPopupsHaveTheirLimitsAndRows) {
  PrefsWindow& window = PrefsWindow::instance();
  // The slider runs from 40 to 100, moving one per line step and ten per page step.
  EXPECT_EQ(window.JPEGquality.Minimum(), 40);
  EXPECT_EQ(window.JPEGquality.Maximum(), 100);
  EXPECT_EQ(window.JPEGquality.LineStep(), 1);
  EXPECT_EQ(window.JPEGquality.PageStep(), 10);
  // QualityValue only displays the slider's value: it is read-only, right-aligned and holds at
  // most three characters, enough for 100.
  EXPECT_TRUE(window.QualityValue.ReadOnly());
  EXPECT_EQ(window.QualityValue.LimitText(), 3);
  EXPECT_EQ(window.QualityValue.TextAlignment(), Alignment::Right);
  // DateYear takes typed input: four digits through the #### mask, centred.
  EXPECT_FALSE(window.DateYear.ReadOnly());
  EXPECT_EQ(window.DateYear.LimitText(), 4);
  EXPECT_EQ(window.DateYear.Mask(), "####");
  EXPECT_EQ(window.DateYear.TextAlignment(), Alignment::Center);

  // Rows are zero-based, so row 11 of the months and row 30 of the days are the last ones. Days 1
  // to 9 are padded with two leading spaces, so row 8 reads "  9" while row 9 reads "10".
  ASSERT_EQ(window.DateMonth.ListCount(), 12);
  EXPECT_EQ(window.DateMonth.List(11), "December");
  ASSERT_EQ(window.DateDay.ListCount(), 31);
  EXPECT_EQ(window.DateDay.List(8), "  9");
  EXPECT_EQ(window.DateDay.List(9), "10");
  EXPECT_EQ(window.DateDay.List(30), "31");
  // The compression popup has three rows, and row 0 shows "1", which fits an index that is the
  // level minus one.
  ASSERT_EQ(window.PNGcompressionLevel.ListCount(), 3);
  EXPECT_EQ(window.PNGcompressionLevel.List(0), "1");

  // The two image notes and StaticText31 share the same text colour.
  EXPECT_EQ(window.StaticText31.TextColor(), (Color{0, 0, 99}));
  EXPECT_EQ(window.StaticText28.TextColor(), (Color{0, 0, 99}));
  EXPECT_EQ(window.StaticText26.TextAlignment(), Alignment::Right);
}

// The lowest row of a control's picture that holds dark ink: the line its
// text stands on when the text has no descender.
int BaselineOf(const Control& control) {
  // Grabs the widget's current rendering, then scans rows from the bottom up and each row from
  // left to right. It returns the first row holding any pixel whose lightness is below 100, or -1
  // if there is no such pixel.
  const QImage image = control.QtWidget()->grab().toImage();
  for (int y = image.height() - 1; y >= 0; --y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y).lightness() < 100) return y;
    }
  }
  return -1;
}

TEST_F(PrefsWindowLayout, TheQualityDigitsStandOnTheLineOfTheirPercentSign) {
  PrefsWindow& window = PrefsWindow::instance();
  // Setting the text fixes what is drawn. Since 70 has no descenders, its lowest dark row is the
  // line the digits stand on.
  window.QualityValue.SetText("70");
  const int percent = BaselineOf(window.StaticText27);
  // A negative result would mean no ink was found, and the comparison below would then prove
  // nothing.
  ASSERT_GE(percent, 0);
  // Both baselines are measured inside each widget's own picture, so they line up on screen only
  // if the widgets also share their top edge, which the next check requires. A difference of one
  // pixel is accepted.
  EXPECT_NEAR(BaselineOf(window.QualityValue), percent, 1);
  EXPECT_EQ(window.QualityValue.QtWidget()->y(), window.StaticText27.QtWidget()->y());
}

TEST_F(PrefsWindowLayout, TheListsSelectAsLaidOutAndRemoveFollowsTheExtensionSelected) {
  PrefsWindow& window = PrefsWindow::instance();
  // The extension list is built with 28 rows, from .htm to .png. Only the excluded items list
  // allows several rows to be selected, and it starts empty.
  ASSERT_EQ(window.FileExtensions.ListCount(), 28);
  EXPECT_EQ(window.FileExtensions.List(0), ".htm");
  EXPECT_EQ(window.FileExtensions.List(27), ".png");
  EXPECT_FALSE(window.FileExtensions.MultipleSelection());
  EXPECT_TRUE(window.ExcludedItems.MultipleSelection());
  EXPECT_EQ(window.ExcludedItems.ListCount(), 0);

  // Remove is enabled only while an extension row is selected; selecting no row (-1) disables it
  // again.
  EXPECT_FALSE(window.RemoveExtension.Enabled());
  window.FileExtensions.SetListIndex(3);
  EXPECT_TRUE(window.RemoveExtension.Enabled());
  window.FileExtensions.SetListIndex(-1);
  EXPECT_FALSE(window.RemoveExtension.Enabled());

  // Hiding the list by hand is undone by the next tab change, which sets its Visible flag again.
  // It is then shown only when tab 0 comes back.
  window.FileExtensions.SetVisible(false);
  window.TabPanel1.SetValue(1);
  EXPECT_TRUE(window.FileExtensions.Visible()) << "every change of tab sets its flag";
  EXPECT_FALSE(window.FileExtensions.IsShown());
  window.TabPanel1.SetValue(0);
  EXPECT_TRUE(window.FileExtensions.IsShown());
}

// These are the sizes after the Open handlers run. TabPanel1 moves from 12 to 13 and
// CreatorTypeList from 11 to 12, while GroupBox10 and LiveScroll keep their built sizes.
TEST_F(PrefsWindowLayout, OpenHandlersSetTheTextSizesTheyName) {
  PrefsWindow& window = PrefsWindow::instance();
  EXPECT_EQ(window.TabPanel1.TextSize(), 13);
  EXPECT_EQ(window.CreatorTypeList.TextSize(), 12);
  EXPECT_EQ(window.GroupBox10.TextSize(), 12);
  EXPECT_EQ(window.LiveScroll.TextSize(), 11);
}

}  // namespace
