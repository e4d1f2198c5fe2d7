// The Open handlers that give the stored settings their values, once, when
// the window is built. The stored text is read and turned into a value by
// the settings catalogue; what a handler does beyond that is its own.
#include "core/GlobalThings.h"
#include "core/PrefFileItem.h"
#include "platform/text/Strings.h"
#include "prefswindow/CreatorTypeCandidates.h"
#include "prefswindow/PrefsWindow.h"
#include "settings/StoredValues.h"

using SettingsCatalogue::LoadStoredValue;

void PrefsWindow::HelpInfo_Open() { LoadStoredValue("HelpInfo"); }

// The layout shows the advanced settings, so the state is applied even
// when loading leaves the box as it was.
void PrefsWindow::ShowAdvancedControls_Open() {
  LoadStoredValue("ShowAdvancedControls");
  ApplyAdvancedControlsState();
}

void PrefsWindow::NotCopyInvisibleFiles_Open() {
  LoadStoredValue("NotCopyInvisibleFiles");
  GlobalThings::CopyHiddenFiles = !NotCopyInvisibleFiles.Value();
  NotCopyInvisibleFiles.SetTextSize(11);
}

void PrefsWindow::ConsiderCase_Open() { LoadStoredValue("ConsiderCase"); }

void PrefsWindow::NotOptimizeSpecialFiles_Open() {
  LoadStoredValue("NotOptimizeSpecialFiles");
  GlobalThings::notOptimize_Files = NotOptimizeSpecialFiles.Value();
  NotOptimizeSpecialFiles.SetTextSize(11);
}

void PrefsWindow::AlwaysDropRecursive_Open() { LoadStoredValue("AlwaysDropRecursive"); }

void PrefsWindow::CapDupWebFolderName_Open() { LoadStoredValue("CapDupWebFolderName"); }

// The caption is the key its value is stored under.
void PrefsWindow::ViewPageInBrowser_Open() {
  ViewPageInBrowser.SetCaption("View web page in Safari");
  LoadStoredValue("ViewPageInBrowser");
}

void PrefsWindow::LiveScroll_Open() {
  LoadStoredValue("LiveScroll");
  LiveScroll.SetTextSize(11);
}

void PrefsWindow::WriteToHistoryLog_Open() {
  LoadStoredValue("WriteToHistoryLog");
  WriteToHistoryLog.SetTextSize(11);
}

// The popup is enabled exactly while the box is on, also when loading
// leaves the box as the layout made it.
void PrefsWindow::CreatorType_Open() {
  const bool before = CreatorType.Value();
  LoadStoredValue("CreatorType");
  if (CreatorType.Value() == before) CreatorType_Action();
}

// The rows are the applications installed now; the stored value is a row
// position, kept when the popup has such a row.
void PrefsWindow::CreatorTypeList_Open() {
  CreatorTypeList.DeleteAllRows();
  for (const std::string& row : CreatorTypeCandidates::InstalledRows()) CreatorTypeList.AddRow(row);
  if (CreatorTypeList.ListCount() > 0) CreatorTypeList.SetListIndex(0);
  LoadStoredValue("CreatorTypeList");
  ShowCreatorTypeListTag();
  CreatorTypeList.SetTextSize(12);
}

void PrefsWindow::FontSize10_Open() { LoadStoredValue("FontSize10"); }
void PrefsWindow::FontSize11_Open() { LoadStoredValue("FontSize11"); }
void PrefsWindow::FontSize12_Open() { LoadStoredValue("FontSize12"); }

// Once per installation the quality goes back to 70, whatever is stored;
// "First Run 6" records that it has. The stored quality itself is left
// for the next save to overwrite.
void PrefsWindow::JPEGquality_Open() {
  LoadStoredValue("JPEGquality");
  firstRun = !Platform::SameText(GlobalThings::AppPrefs->readItem("Starting Up", "First Run 6"), "false");
  if (firstRun) {
    firstRun = false;
    JPEGquality.SetValue(70);
    GlobalThings::AppPrefs->writeItemBoolean("Starting Up", "First Run 6", false);
  }
}

void PrefsWindow::QualityValue_Open() { QualityValue.SetTextSize(11); }

void PrefsWindow::ConvertPNG_Open() { LoadStoredValue("ConvertPNG"); }

void PrefsWindow::LoadCompressionLevel(Platform::RadioButton& button, int levelIndex) {
  LoadStoredValue(button.Name());
  UseLevelWhenOn(button, levelIndex);
}

void PrefsWindow::CompressLow_Open() { LoadCompressionLevel(CompressLow, 0); }
void PrefsWindow::CompressHigh_Open() { LoadCompressionLevel(CompressHigh, 1); }
void PrefsWindow::CompressVeryHigh_Open() { LoadCompressionLevel(CompressVeryHigh, 2); }
