/*
 * Builds the Preferences window and wires its controls to their handlers. The window has one fixed
 * size and is built from the layout tables of all its tabs. The constructor binds control events
 * in three steps and then sets one selection binding. A static initialiser registers the window
 * with a link, which the lower layers use to reach the window or to activate the preferences.
 * Switching tabs relabels the defaults button with the name of the tab shown.
 */
#include "prefswindow/PrefsWindow.h"

#include "core/MenuBar1.h"
#include "core/PrefsWindowLink.h"
#include "prefswindow/PrefsWindowLayout.h"
#include "settings/SettingsCatalogue.h"

#include <array>
#include <string>

namespace {

// The window shows the Edit-only bar; it is built with the window.
Platform::WindowSettings PrefsWindowSettings() {
  // Size, minimum and maximum are all 635 by 517 and resizable is false, so the window keeps one
  // size. The window class name is SettingsCatalogue::kPrefsWindow, copied into a std::string.
  return {
      .className = std::string(SettingsCatalogue::kPrefsWindow),
      .title = "Preferences",
      .kind = Platform::WindowKind::Document,
      .width = 635,
      .height = 517,
      .minWidth = 635,
      .minHeight = 517,
      .maxWidth = 635,
      .maxHeight = 517,
      .resizable = false,
      .closeBox = false,
      .minimizeBox = false,
      .zoomBox = false,
      .placement = Platform::Placement::ParentWindow,
      .menuBar = &MenuBar1::instance(),
  };
}

// The defaults button names the tab it resets.
const std::array<std::string, 4> kDefaultButtonCaptions = {
    "Set &Defaults for 'Filters'", "Set &Defaults for 'Optimizer'", "Set &Defaults for 'Smart Handling'",
    "Set &Defaults for 'Miscellaneous'"};

// The lambda runs once, during static initialisation of this file, and calls ConnectLink. The true
// only gives the variable a value, and nothing reads it.
[[maybe_unused]] const bool linked = [] {
  PrefsWindow::ConnectLink();
  return true;
}();

}  // namespace

// The layers below the window reach it through the link. The program calls
// this at start-up too: a static library's initialiser alone runs only when
// something else pulls its object file in.
void PrefsWindow::ConnectLink() {
  // The two lambdas capture nothing. Each one looks up PrefsWindow::instance() every time it runs,
  // not once when the link is connected.
  PrefsWindowLink::Connect({.window = []() -> Platform::Window& { return PrefsWindow::instance(); },
                            .activatePrefs = [] { PrefsWindow::instance().ActivatePrefs(); }});
}

// The base class builds the window from PrefsWindowSettings() and every tab's controls from
// PrefsWindowLayout::All() before this body runs. So the handler slots assigned below belong to
// controls that already exist.
PrefsWindow::PrefsWindow() : SingleWindow(PrefsWindowSettings(), PrefsWindowLayout::All()) {
  BindHandlers();
  BindSmartHandlingHandlers();
  BindSettingsHandlers();
  SetupBindings();
}

// Each event slot gets a lambda that captures this and forwards to the member with the matching
// name. A handler's behaviour is therefore changed in that member, not here.
void PrefsWindow::BindHandlers() {
  TabPanel1.Open = [this] { TabPanel1_Open(); };
  TabPanel1.Change = [this] { TabPanel1_Change(); };
  // MouseDown is the only slot here that returns a value: the lambda hands TabPanel1_MouseDown's
  // bool back to the panel. GroupBox14's MouseMove also passes the point but returns nothing.
  TabPanel1.MouseDown = [this](int x, int y) { return TabPanel1_MouseDown(x, y); };
  HelpInfo.Open = [this] { HelpInfo_Open(); };
  HelpInfo.Action = [this] { HelpInfo_Action(); };
  ShowAdvancedControls.Open = [this] { ShowAdvancedControls_Open(); };
  ShowAdvancedControls.Action = [this] { ShowAdvancedControls_Action(); };
  GroupBox2.Open = [this] { GroupBox2_Open(); };
  GroupBox4.Open = [this] { GroupBox4_Open(); };
  GroupBox3.Open = [this] { GroupBox3_Open(); };
  StaticText1.Open = [this] { StaticText1_Open(); };
  NotCopyInvisibleFiles.Open = [this] { NotCopyInvisibleFiles_Open(); };
  NotCopyInvisibleFiles.Action = [this] { NotCopyInvisibleFiles_Action(); };
  ConsiderCase.Open = [this] { ConsiderCase_Open(); };
  NotOptimizeSpecialFiles.Open = [this] { NotOptimizeSpecialFiles_Open(); };
  NotOptimizeSpecialFiles.Action = [this] { NotOptimizeSpecialFiles_Action(); };

  GroupBox1.Open = [this] { GroupBox1_Open(); };
  AllCodeXHTML.Action = [this] { AllCodeXHTML_Action(); };
  RemoveBlockCommentsJS.Action = [this] { RemoveBlockCommentsJS_Action(); };
  RemoveCommentsHTML.Action = [this] { RemoveCommentsHTML_Action(); };
  RemoveReturns.Action = [this] { RemoveReturns_Action(); };
  RemoveSpace.Action = [this] { RemoveSpace_Action(); };
  RemoveCSScomments.MouseEnter = [this] { RemoveCSScomments_MouseEnter(); };
  RemoveMacromediaComments.MouseEnter = [this] { RemoveMacromediaComments_MouseEnter(); };
  RemoveOptionalEndTags.MouseEnter = [this] { RemoveOptionalEndTags_MouseEnter(); };
  AllReturns.MouseEnter = [this] { AllReturns_MouseEnter(); };
  WasteReturns.MouseEnter = [this] { WasteReturns_MouseEnter(); };
  AllTabs.MouseEnter = [this] { AllTabs_MouseEnter(); };
  WasteTabs.MouseEnter = [this] { WasteTabs_MouseEnter(); };
  RemoveQuotes.MouseEnter = [this] { RemoveQuotes_MouseEnter(); };
  // OptimizeJPEGimages is bound on Open as well as Action, so StaticText28 matches the box as soon
  // as the box opens.
  OptimizeJPEGimages.Open = [this] { OptimizeJPEGimages_Open(); };
  OptimizeJPEGimages.Action = [this] { OptimizeJPEGimages_Action(); };
  OptimizePNGimages.Action = [this] { OptimizePNGimages_Action(); };

  GroupBox6.Open = [this] { GroupBox6_Open(); };

  GroupBox10.Open = [this] { GroupBox10_Open(); };
  AlwaysDropRecursive.Open = [this] { AlwaysDropRecursive_Open(); };
  CapDupWebFolderName.Open = [this] { CapDupWebFolderName_Open(); };
  CapDupWebFolderName.Action = [this] { CapDupWebFolderName_Action(); };
  ViewPageInBrowser.Open = [this] { ViewPageInBrowser_Open(); };
  GroupBox5.Open = [this] { GroupBox5_Open(); };
  LiveScroll.Open = [this] { LiveScroll_Open(); };
  WriteToHistoryLog.Open = [this] { WriteToHistoryLog_Open(); };
  CreatorType.Open = [this] { CreatorType_Open(); };
  CreatorType.Action = [this] { CreatorType_Action(); };
  CreatorTypeList.Open = [this] { CreatorTypeList_Open(); };
  CreatorTypeList.MouseEnter = [this] { CreatorTypeList_MouseEnter(); };
  GroupBox11.Open = [this] { GroupBox11_Open(); };
  FontSize10.Open = [this] { FontSize10_Open(); };
  FontSize10.Action = [this] { FontSize10_Action(); };
  FontSize11.Open = [this] { FontSize11_Open(); };
  FontSize11.Action = [this] { FontSize11_Action(); };
  FontSize12.Open = [this] { FontSize12_Open(); };
  FontSize12.Action = [this] { FontSize12_Action(); };
  JPEGquality.Open = [this] { JPEGquality_Open(); };
  JPEGquality.ValueChanged = [this] { JPEGquality_ValueChanged(); };
  GroupBox14.MouseMove = [this](int x, int y) { GroupBox14_MouseMove(x, y); };
  QualityValue.Open = [this] { QualityValue_Open(); };
  QualityValue.MouseEnter = [this] { QualityValue_MouseEnter(); };
  QualityValue.MouseExit = [this] { QualityValue_MouseExit(); };
  ConvertPNG.Open = [this] { ConvertPNG_Open(); };
  directConnect.Action = [this] { directConnect_Action(); };
  CompressLow.Open = [this] { CompressLow_Open(); };
  CompressLow.Action = [this] { CompressLow_Action(); };
  CompressHigh.Open = [this] { CompressHigh_Open(); };
  CompressHigh.Action = [this] { CompressHigh_Action(); };
  CompressVeryHigh.Open = [this] { CompressVeryHigh_Open(); };
  CompressVeryHigh.Action = [this] { CompressVeryHigh_Action(); };
  GroupBox9.Open = [this] { GroupBox9_Open(); };
  CheckUpdate.Action = [this] { CheckUpdate_Action(); };
  CheckUpdate.MouseEnter = [this] { CheckUpdate_MouseEnter(); };
  CheckUpdate.MouseExit = [this] { CheckUpdate_MouseExit(); };
}

// A selected extension can be removed.
void PrefsWindow::SetupBindings() { FileExtensions.EnableWhileSelected(RemoveExtension); }

// The tabs get 13 points, one more than the 12-point group box captions.
void PrefsWindow::TabPanel1_Open() { TabPanel1.SetTextSize(13); }

// Value() is the zero-based index of the tab shown; for 1 the button reads "Set &Defaults for
// 'Optimizer'". An index outside 0 to 3 leaves the caption as it was. FileExtensions is shown on
// every change, whatever the tab.
void PrefsWindow::TabPanel1_Change() {
  const int tab = TabPanel1.Value();
  if (tab >= 0 && tab < static_cast<int>(kDefaultButtonCaptions.size())) {
    DefaultPrefButton.SetCaption(kDefaultButtonCaptions[static_cast<size_t>(tab)]);
  }
  FileExtensions.SetVisible(true);
}

// The click is left to the tab panel, which switches tabs.
bool PrefsWindow::TabPanel1_MouseDown(int, int) { return false; }

// The group boxes' Open handlers set the sizes the layout already gives.
void PrefsWindow::GroupBox2_Open() { GroupBox2.SetTextSize(12); }
void PrefsWindow::GroupBox4_Open() { GroupBox4.SetTextSize(12); }
void PrefsWindow::GroupBox3_Open() { GroupBox3.SetTextSize(12); }
// StaticText1 is a text, not a group box, and gets 11 points.
void PrefsWindow::StaticText1_Open() { StaticText1.SetTextSize(11); }
void PrefsWindow::GroupBox1_Open() { GroupBox1.SetTextSize(12); }
void PrefsWindow::GroupBox6_Open() { GroupBox6.SetTextSize(12); }
void PrefsWindow::GroupBox10_Open() { GroupBox10.SetTextSize(12); }
void PrefsWindow::GroupBox5_Open() { GroupBox5.SetTextSize(12); }
void PrefsWindow::GroupBox11_Open() { GroupBox11.SetTextSize(12); }
// GroupBox9 is "Starting Up" on the Miscellaneous tab, which GroupBoxRow already builds with 12
// points.
void PrefsWindow::GroupBox9_Open() { GroupBox9.SetTextSize(12); }
