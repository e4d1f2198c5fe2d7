// The Preferences window. It is the program's settings store as well:
// every setting lives in one of its controls, and the other modules read a
// setting from its control, by name, at the moment of use. The window is
// built hidden the first time anything refers to it and is never closed,
// so its controls hold the settings until the program quits.
//
// Building it creates the controls of the four tabs from the layout
// tables; opening it runs the controls' Open handlers in creation order,
// which give each stored setting its value from the preferences store.
#pragma once

#include "platform/ui/Canvas.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/EditField.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/PushButton.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/SingleWindow.h"
#include "platform/ui/Slider.h"
#include "platform/ui/StaticText.h"
#include "platform/ui/TabPanel.h"

#include "platform/text/Date.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class PrefsWindow : public Platform::SingleWindow<PrefsWindow> {
 public:
  PrefsWindow();

  // Lets the layers below reach this window (PrefsWindowLink).
  static void ConnectLink();

  // Window level.
  Platform::PushButton& SavePrefButton = Find<Platform::PushButton>("SavePrefButton");
  Platform::PushButton& CancelPrefButton = Find<Platform::PushButton>("CancelPrefButton");
  Platform::PushButton& DefaultPrefButton = Find<Platform::PushButton>("DefaultPrefButton");
  Platform::TabPanel& TabPanel1 = Find<Platform::TabPanel>("TabPanel1");
  Platform::CheckBox& HelpInfo = Find<Platform::CheckBox>("HelpInfo");
  Platform::CheckBox& ShowAdvancedControls = Find<Platform::CheckBox>("ShowAdvancedControls");

  // Filters.
  Platform::GroupBox& GroupBox2 = Find<Platform::GroupBox>("GroupBox2");
  Platform::GroupBox& GroupBox4 = Find<Platform::GroupBox>("GroupBox4");
  Platform::GroupBox& GroupBox3 = Find<Platform::GroupBox>("GroupBox3");
  Platform::StaticText& StaticText1 = Find<Platform::StaticText>("StaticText1");
  Platform::ListBox& FileExtensions = Find<Platform::ListBox>("FileExtensions");
  Platform::PushButton& RemoveExtension = Find<Platform::PushButton>("RemoveExtension");
  Platform::PushButton& ExcludeFileButton = Find<Platform::PushButton>("ExcludeFileButton");
  Platform::StaticText& StaticText3 = Find<Platform::StaticText>("StaticText3");
  Platform::PushButton& ExcludeFolderButton = Find<Platform::PushButton>("ExcludeFolderButton");
  Platform::Canvas& Canvas5 = Find<Platform::Canvas>("Canvas5");
  Platform::PushButton& RemoveItem = Find<Platform::PushButton>("RemoveItem");
  Platform::ListBox& ExcludedItems = Find<Platform::ListBox>("ExcludedItems");
  Platform::CheckBox& CaseSensitive = Find<Platform::CheckBox>("CaseSensitive");
  Platform::CheckBox& NestedFolders = Find<Platform::CheckBox>("NestedFolders");
  Platform::CheckBox& NotCopyInvisibleFiles = Find<Platform::CheckBox>("NotCopyInvisibleFiles");
  Platform::CheckBox& ConsiderCase = Find<Platform::CheckBox>("ConsiderCase");
  Platform::CheckBox& NotOptimizeSpecialFiles = Find<Platform::CheckBox>("NotOptimizeSpecialFiles");

  // Optimizer.
  Platform::GroupBox& GroupBox1 = Find<Platform::GroupBox>("GroupBox1");
  Platform::CheckBox& AllCodeXHTML = Find<Platform::CheckBox>("AllCodeXHTML");
  Platform::CheckBox& OptimizeJS = Find<Platform::CheckBox>("OptimizeJS");
  Platform::CheckBox& RemoveCommentsJS = Find<Platform::CheckBox>("RemoveCommentsJS");
  Platform::CheckBox& RemoveBlockCommentsJS = Find<Platform::CheckBox>("RemoveBlockCommentsJS");
  Platform::CheckBox& RemoveCSScomments = Find<Platform::CheckBox>("RemoveCSScomments");
  Platform::CheckBox& RemoveCommentsHTML = Find<Platform::CheckBox>("RemoveCommentsHTML");
  Platform::CheckBox& RemoveMacromediaComments = Find<Platform::CheckBox>("RemoveMacromediaComments");
  Platform::Canvas& Canvas3 = Find<Platform::Canvas>("Canvas3");
  Platform::CheckBox& RemoveOptionalEndTags = Find<Platform::CheckBox>("RemoveOptionalEndTags");
  Platform::CheckBox& RemoveReturns = Find<Platform::CheckBox>("RemoveReturns");
  Platform::Canvas& Canvas1 = Find<Platform::Canvas>("Canvas1");
  Platform::RadioButton& AllReturns = Find<Platform::RadioButton>("AllReturns");
  Platform::RadioButton& WasteReturns = Find<Platform::RadioButton>("WasteReturns");
  Platform::CheckBox& RemoveRedundantTags = Find<Platform::CheckBox>("RemoveRedundantTags");
  Platform::CheckBox& RemoveSpace = Find<Platform::CheckBox>("RemoveSpace");
  Platform::Canvas& Canvas2 = Find<Platform::Canvas>("Canvas2");
  Platform::RadioButton& AllTabs = Find<Platform::RadioButton>("AllTabs");
  Platform::RadioButton& WasteTabs = Find<Platform::RadioButton>("WasteTabs");
  Platform::Canvas& Canvas6 = Find<Platform::Canvas>("Canvas6");
  Platform::CheckBox& RemoveQuotes = Find<Platform::CheckBox>("RemoveQuotes");
  Platform::CheckBox& OptimizeJPEGimages = Find<Platform::CheckBox>("OptimizeJPEGimages");
  Platform::CheckBox& OptimizePNGimages = Find<Platform::CheckBox>("OptimizePNGimages");
  Platform::StaticText& StaticText32 = Find<Platform::StaticText>("StaticText32");
  Platform::CheckBox& EncodeEmail = Find<Platform::CheckBox>("EncodeEmail");
  Platform::CheckBox& QualifyURLS = Find<Platform::CheckBox>("QualifyURLS");
  Platform::CheckBox& ReplaceAmp = Find<Platform::CheckBox>("ReplaceAmp");
  Platform::StaticText& StaticText28 = Find<Platform::StaticText>("StaticText28");

  // Smart Handling.
  Platform::GroupBox& GroupBox6 = Find<Platform::GroupBox>("GroupBox6");
  Platform::StaticText& StaticText4 = Find<Platform::StaticText>("StaticText4");
  Platform::RadioButton& DateTime = Find<Platform::RadioButton>("DateTime");
  Platform::StaticText& StaticText5 = Find<Platform::StaticText>("StaticText5");
  Platform::RadioButton& DateToday = Find<Platform::RadioButton>("DateToday");
  Platform::StaticText& RealDateField = Find<Platform::StaticText>("RealDateField");
  Platform::StaticText& StaticText6 = Find<Platform::StaticText>("StaticText6");
  Platform::RadioButton& DateDefined = Find<Platform::RadioButton>("DateDefined");
  Platform::PopupMenu& DateMonth = Find<Platform::PopupMenu>("DateMonth");
  Platform::PopupMenu& DateDay = Find<Platform::PopupMenu>("DateDay");
  Platform::EditField& DateYear = Find<Platform::EditField>("DateYear");
  Platform::StaticText& StaticText7 = Find<Platform::StaticText>("StaticText7");
  Platform::RadioButton& FileSize = Find<Platform::RadioButton>("FileSize");
  Platform::StaticText& StaticText33 = Find<Platform::StaticText>("StaticText33");
  Platform::PushButton& FAQs = Find<Platform::PushButton>("FAQs");

  // Miscellaneous.
  Platform::GroupBox& GroupBox10 = Find<Platform::GroupBox>("GroupBox10");
  Platform::CheckBox& AlwaysDropRecursive = Find<Platform::CheckBox>("AlwaysDropRecursive");
  Platform::CheckBox& CapDupWebFolderName = Find<Platform::CheckBox>("CapDupWebFolderName");
  Platform::CheckBox& ViewPageInBrowser = Find<Platform::CheckBox>("ViewPageInBrowser");
  Platform::GroupBox& GroupBox5 = Find<Platform::GroupBox>("GroupBox5");
  Platform::CheckBox& LiveScroll = Find<Platform::CheckBox>("LiveScroll");
  Platform::CheckBox& WriteToHistoryLog = Find<Platform::CheckBox>("WriteToHistoryLog");
  Platform::CheckBox& CreatorType = Find<Platform::CheckBox>("CreatorType");
  Platform::PopupMenu& CreatorTypeList = Find<Platform::PopupMenu>("CreatorTypeList");
  Platform::GroupBox& GroupBox11 = Find<Platform::GroupBox>("GroupBox11");
  Platform::RadioButton& FontSize10 = Find<Platform::RadioButton>("FontSize10");
  Platform::RadioButton& FontSize11 = Find<Platform::RadioButton>("FontSize11");
  Platform::RadioButton& FontSize12 = Find<Platform::RadioButton>("FontSize12");
  Platform::GroupBox& GroupBox14 = Find<Platform::GroupBox>("GroupBox14");
  Platform::Slider& JPEGquality = Find<Platform::Slider>("JPEGquality");
  Platform::StaticText& StaticText24 = Find<Platform::StaticText>("StaticText24");
  Platform::StaticText& StaticText25 = Find<Platform::StaticText>("StaticText25");
  Platform::StaticText& StaticText35 = Find<Platform::StaticText>("StaticText35");
  Platform::StaticText& StaticText26 = Find<Platform::StaticText>("StaticText26");
  Platform::StaticText& StaticText16 = Find<Platform::StaticText>("StaticText16");
  Platform::EditField& QualityValue = Find<Platform::EditField>("QualityValue");
  Platform::StaticText& StaticText27 = Find<Platform::StaticText>("StaticText27");
  Platform::CheckBox& ConvertPNG = Find<Platform::CheckBox>("ConvertPNG");
  Platform::GroupBox& GroupBox7 = Find<Platform::GroupBox>("GroupBox7");
  Platform::CheckBox& directConnect = Find<Platform::CheckBox>("directConnect");
  Platform::GroupBox& GroupBox15 = Find<Platform::GroupBox>("GroupBox15");
  Platform::PopupMenu& PNGcompressionLevel = Find<Platform::PopupMenu>("PNGcompressionLevel");
  Platform::StaticText& StaticText31 = Find<Platform::StaticText>("StaticText31");
  Platform::RadioButton& CompressLow = Find<Platform::RadioButton>("CompressLow");
  Platform::RadioButton& CompressHigh = Find<Platform::RadioButton>("CompressHigh");
  Platform::RadioButton& CompressVeryHigh = Find<Platform::RadioButton>("CompressVeryHigh");
  Platform::CheckBox& OptimizeOnlyImages = Find<Platform::CheckBox>("OptimizeOnlyImages");
  Platform::GroupBox& GroupBox9 = Find<Platform::GroupBox>("GroupBox9");
  Platform::CheckBox& CheckUpdate = Find<Platform::CheckBox>("CheckUpdate");

  // Raised by the Cancel button before it restores the settings; lowered
  // at the end of ActivatePrefs.
  bool CancelButtonPressed = false;
  // The values of the window's check boxes, radio buttons, edit fields and
  // popup menus when it was last activated (ControlSnapshot.h).
  std::string controlValueList;
  // The date popups' rows when the window last became active.
  int monthIndex = 0;
  int dayIndex = 0;

  // The help tags (HelpTagHandlers.cpp). The tags of the check boxes, radio
  // buttons and popups at the last switch-off, TAB-joined in window order.
  std::string controlHelpTagList;
  // Made by the first run of HelpInfo_Action and never filled: it marks
  // that the switch has acted in this run.
  std::optional<std::vector<std::string>> controlList;
  // The pointer is over CheckUpdate.
  bool checkUpdateEntered = false;

  // Prepares the hidden window before it is shown, and before the first
  // run of a launch: its place below the main window, the snapshot, and
  // the current web folder's options and excluded names.
  void ActivatePrefs();
  // The web folder's options at their factory values (OptimizeOnlyImages
  // kept), the excluded names emptied.
  void AllDefaults();
  void DefaultPrefButton_Action();
  void CancelPrefButton_Action();

  // The window's events (PrefsWindowEvents.cpp).
  void Event_Open() override;
  void Event_Activate() override;
  bool Event_MouseDown(int x, int y) override;
  // Closing the shown window outside a quit runs the Quit command.
  bool Event_CancelClose(bool appQuitting) override;

  // Set and cleared again within JPEGquality_Open: the one-time reset of
  // the JPEG quality is due.
  bool firstRun = false;

  // The Smart Handling date (SmartHandlingDateHandlers.cpp). Nothing of it is
  // stored; every change of the date controls ends in ParseTheDate.
  std::string definedDate;                     // the date last built in the system's date form
  Platform::Date dat = Platform::Date::Now();  // the current date, taken anew by each handler
  bool dateWarning = false;                    // the future-date warning was given in this launch

  // Refills DateDay with the days of the chosen month and year, "  1" selected.
  void AdjustDaysInMonth();
  // Turns the date controls into definedDate, RealDateField, the Since mode
  // label and GlobalThings::DateCheck, and warns once about a future date.
  void ParseTheDate();
  // The Smart Handling tab's defaults: Date + Time, and yesterday as the date.
  void SmartHandlingDefaults();

  // Shows the Questions & Answers window, which lies above this window's
  // folder: the program sets it at start-up. Unset, "Questions and
  // Answers" does nothing.
  static inline std::function<void()> ShowQuestionsAnswers{};
  void FAQs_Action();

  // Saving the settings (SaveSettings.cpp).
  std::string FileExtensionStrings;  // the extension rows joined by TAB, as last saved
  int PrefsTabValue = 0;             // the tab shown at the last Save; the next showing shows it
  void SavePrefButton_Action();

  // The file extension list (ExtensionListHandlers.cpp).
  bool extensionWarning = false;  // the check against the factory list ran in this launch
  // Asks once per launch to restore a list that is not the factory one.
  void SetDefaultFileExtensions();
  // Clears the selections of both lists of the Filters tab.
  void ResetExtensionList();
  void FileExtensions_Open();
  void FileExtensions_Change();
  void RemoveExtension_Action();

  // The excluded files and folders (ExclusionHandlers.cpp).
  void ExcludeFileButton_Action();
  void ExcludeFolderButton_Action();
  void RemoveItem_Action();
  void ExcludedItems_Change();
  void ExcludeFileButton_Open();
  void ExcludeFileButton_MouseEnter();
  void RemoveItem_Open();
  void RemoveItem_MouseEnter();

 private:
  void BindHandlers();
  void BindSmartHandlingHandlers();
  void BindSettingsHandlers();
  void RemoveExtension_Open();
  void RemoveExtension_MouseEnter();
  void SetRemoveExtensionHelpTag();
  void SetRemoveItemHelpTag(const std::string& enabledTag);
  void PlaceBelowMainWindow();
  void SetSwitches(const std::vector<std::pair<const char*, bool>>& switches);
  void RestoreStoredQuality();

  void SetupBindings();

  // The frame.
  void TabPanel1_Open();
  void TabPanel1_Change();
  bool TabPanel1_MouseDown(int x, int y);
  void GroupBox2_Open();
  void GroupBox4_Open();
  void GroupBox3_Open();
  void StaticText1_Open();
  void GroupBox1_Open();
  void GroupBox6_Open();
  void GroupBox10_Open();
  void GroupBox5_Open();
  void GroupBox11_Open();
  void GroupBox9_Open();

  // Loading the stored values (StoredValueHandlers.cpp).
  void HelpInfo_Open();
  void ShowAdvancedControls_Open();
  void NotCopyInvisibleFiles_Open();
  void ConsiderCase_Open();
  void NotOptimizeSpecialFiles_Open();
  void AlwaysDropRecursive_Open();
  void CapDupWebFolderName_Open();
  void ViewPageInBrowser_Open();
  void LiveScroll_Open();
  void WriteToHistoryLog_Open();
  void CreatorType_Open();
  void CreatorTypeList_Open();
  void FontSize10_Open();
  void FontSize11_Open();
  void FontSize12_Open();
  void JPEGquality_Open();
  void QualityValue_Open();
  void ConvertPNG_Open();
  void CompressLow_Open();
  void CompressHigh_Open();
  void CompressVeryHigh_Open();
  // A level button turned on by its stored value also sets the level in force.
  void LoadCompressionLevel(Platform::RadioButton& button, int levelIndex);

  // The advanced-settings switch (AdvancedSettingsSwitch.cpp).
  void ShowAdvancedControls_Action();
  void ApplyAdvancedControlsState();

  // The Special Handling options (SpecialHandlingHandlers.cpp).
  void NotCopyInvisibleFiles_Action();
  void NotOptimizeSpecialFiles_Action();

  // The Optimizer options that depend on another (OptimizerOptionDependencies.cpp).
  void RemoveBlockCommentsJS_Action();
  void RemoveCommentsHTML_Action();
  void EnableDependentBox(const Platform::CheckBox& parent, Platform::CheckBox& dependent);
  void RemoveReturns_Action();
  void RemoveSpace_Action();
  void AllCodeXHTML_Action();
  void OptimizeJPEGimages_Open();
  void OptimizeJPEGimages_Action();
  void OptimizePNGimages_Action();

  // The image settings (ImageSettingsHandlers.cpp).
  void JPEGquality_ValueChanged();
  void CompressLow_Action();
  void CompressHigh_Action();
  void CompressVeryHigh_Action();
  void UseLevelWhenOn(const Platform::RadioButton& button, int levelIndex);

  // The size of the main window's logs (LogFontSizeHandlers.cpp).
  void FontSize10_Action();
  void FontSize11_Action();
  void FontSize12_Action();
  void SizeLogsWhenOn(const Platform::RadioButton& button, int points);

  // The help tags (HelpTagHandlers.cpp).
  void HelpInfo_Action();
  void SwitchHelpTagsOff();
  void SwitchHelpTagsOn();
  // Sets the control's tag by its enabled state while tags are on.
  void ShowStateTag(Platform::Control& control, const char* enabledTag, const char* disabledTag);
  void RemoveCSScomments_MouseEnter();
  void RemoveMacromediaComments_MouseEnter();
  void RemoveOptionalEndTags_MouseEnter();
  void AllReturns_MouseEnter();
  void WasteReturns_MouseEnter();
  void AllTabs_MouseEnter();
  void WasteTabs_MouseEnter();
  void RemoveQuotes_MouseEnter();
  void CreatorTypeList_MouseEnter();
  void ShowCreatorTypeListTag();
  void CheckUpdate_MouseEnter();
  void CheckUpdate_MouseExit();
  void QualityValue_MouseEnter();
  void QualityValue_MouseExit();
  void GroupBox14_MouseMove(int x, int y);

  // Various Options and Finishing (VariousOptionsHandlers.cpp).
  void CapDupWebFolderName_Action();
  void CreatorType_Action();

  // The connection and the update check (ConnectionSettingsHandlers.cpp).
  void directConnect_Action();
  void CheckUpdate_Action();

  // The Smart Handling mode (SmartHandlingModeHandlers.cpp).
  void DateTime_Action();
  void DateToday_Action();
  void DateDefined_Action();
  void FileSize_Action();

  // The Smart Handling date (SmartHandlingDateHandlers.cpp).
  void DateMonth_Change();
  void DateDay_Change();
  void DateYear_TextChange();
  void DateYear_MouseExit();
  void SetDateControls(const Platform::Date& date);
  // The once-only answer to a future date: the warning, then yesterday in
  // the Since mode.
  void WarnOfFutureDate();
};
