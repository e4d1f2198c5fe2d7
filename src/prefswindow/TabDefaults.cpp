// Factory values for the tab shown (the defaults button) and for the
// options of one web folder (AllDefaults). Each value is set through its
// control, so its change handler runs as for a user's change; the orders
// matter for those handlers.
#include "core/GlobalThings.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/RadioButton.h"
#include "prefswindow/PrefsWindow.h"
#include "settings/SettingsCatalogue.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using Switches = std::vector<std::pair<const char*, bool>>;

// AllCodeXHTML goes first: turned off, it gives RemoveOptionalEndTags and
// RemoveQuotes values that the later rows replace.
const Switches kOptimizerDefaults = {{"AllCodeXHTML", false},
                                     {"OptimizeJS", true},
                                     {"RemoveCommentsJS", true},
                                     {"RemoveBlockCommentsJS", true},
                                     {"RemoveReturns", true},
                                     {"AllReturns", true},
                                     {"WasteReturns", false},
                                     {"AllTabs", true},
                                     {"WasteTabs", false},
                                     {"RemoveSpace", true},
                                     {"RemoveRedundantTags", true},
                                     {"QualifyURLS", false},
                                     {"ReplaceAmp", false},
                                     {"RemoveCommentsHTML", true},
                                     {"RemoveOptionalEndTags", true},
                                     {"EncodeEmail", false},
                                     {"RemoveMacromediaComments", false},
                                     {"RemoveQuotes", true},
                                     {"RemoveCSScomments", false},
                                     {"OptimizeJPEGimages", true},
                                     {"OptimizePNGimages", true}};

// Every Filters switch goes on. NotCopyInvisibleFiles comes first; because it is set on, its
// handler only clears GlobalThings::CopyHiddenFiles and never reaches the question it asks on
// unchecking. NotOptimizeSpecialFiles's handler then sets GlobalThings::notOptimize_Files to true.
const Switches kFiltersDefaults = {{"NotCopyInvisibleFiles", true},
                                   {"NestedFolders", true},
                                   {"CaseSensitive", true},
                                   {"ConsiderCase", true},
                                   {"NotOptimizeSpecialFiles", true}};

// OptimizeOnlyImages, field 26 of the record, keeps its value.
const Switches kFolderDefaults = {{"CaseSensitive", true},
                                  {"NestedFolders", true},
                                  {"AllCodeXHTML", false},
                                  {"OptimizeJS", true},
                                  {"RemoveCommentsJS", true},
                                  {"RemoveBlockCommentsJS", true},
                                  {"RemoveCSScomments", false},
                                  {"RemoveCommentsHTML", true},
                                  {"RemoveMacromediaComments", false},
                                  {"RemoveOptionalEndTags", true},
                                  {"RemoveReturns", true},
                                  {"AllReturns", true},
                                  {"WasteReturns", false},
                                  {"RemoveRedundantTags", true},
                                  {"RemoveSpace", true},
                                  {"AllTabs", true},
                                  {"WasteTabs", false},
                                  {"OptimizeJPEGimages", true},
                                  {"OptimizePNGimages", true},
                                  {"EncodeEmail", false},
                                  {"QualifyURLS", false},
                                  {"ReplaceAmp", false},
                                  {"RemoveQuotes", true}};

// The Miscellaneous tab up to the creator type, and after the log font.
const Switches kMiscellaneousFirst = {{"CapDupWebFolderName", false}, {"AlwaysDropRecursive", false},
                                      {"CreatorType", false},         {"WriteToHistoryLog", true},
                                      {"ViewPageInBrowser", true},    {"OptimizeOnlyImages", false}};
// Log window settings: live scrolling on and, of the three font-size buttons, only FontSize11 on.
const Switches kLogFont = {{"LiveScroll", true}, {"FontSize10", false}, {"FontSize11", true}, {"FontSize12", false}};
// Image compression: only CompressHigh is on.
const Switches kImageDefaults = {{"CompressVeryHigh", false}, {"CompressHigh", true}, {"CompressLow", false}};

// The same 70 that JPEGquality_Open puts back once per installation.
constexpr int kFactoryQuality = 70;

}  // namespace

// Walks the list in its order, so the handlers run in that order. Each name is looked up with
// Find; a check box or radio button gets the value, and a control of any other kind is left as it
// is.
void PrefsWindow::SetSwitches(const std::vector<std::pair<const char*, bool>>& switches) {
  for (const auto& [name, on] : switches) {
    Platform::Control& control = Find(name);
    if (auto* checkBox = dynamic_cast<Platform::CheckBox*>(&control)) checkBox->SetValue(on);
    if (auto* radioButton = dynamic_cast<Platform::RadioButton*>(&control)) radioButton->SetValue(on);
  }
}

void PrefsWindow::DefaultPrefButton_Action() {
  // Set for every tab, including WindowLevel, whose case changes nothing else.
  dat = Platform::Date::Now();
  // The tab shown decides the one group that is reset; the other tabs keep their values.
  switch (static_cast<SettingsCatalogue::Tab>(TabPanel1.Value())) {
    case SettingsCatalogue::Tab::Filters:
      SetDefaultFileExtensions();
      SetSwitches(kFiltersDefaults);
      break;
    case SettingsCatalogue::Tab::Optimizer:
      SetSwitches(kOptimizerDefaults);
      break;
    case SettingsCatalogue::Tab::SmartHandling:
      SmartHandlingDefaults();
      break;
    case SettingsCatalogue::Tab::Miscellaneous:
      SetSwitches(kMiscellaneousFirst);
      // Row 0 is the first application CreatorTypeList_Open listed. The popup has just been
      // disabled by CreatorType going off.
      CreatorTypeList.SetListIndex(0);
      SetSwitches(kLogFont);
      // Update checking is switched on only while directConnect is on; otherwise CheckUpdate keeps
      // its value.
      if (directConnect.Value()) CheckUpdate.SetValue(true);
      JPEGquality.SetValue(kFactoryQuality);
      SetSwitches(kImageDefaults);
      ConvertPNG.SetValue(true);
      break;
    // No control of this tab is reset.
    case SettingsCatalogue::Tab::WindowLevel:
      break;
  }
}

// Resets one web folder's options. The excluded files and folders list is emptied directly, so no
// control handler runs for it, and then the folder switches are set. Anything not in
// kFolderDefaults, such as the Smart Handling mode and the hidden and special file switches, keeps
// its value.
void PrefsWindow::AllDefaults() {
  GlobalThings::ExcludedFilesFolders.clear();
  SetSwitches(kFolderDefaults);
}
