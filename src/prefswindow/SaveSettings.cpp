// The Save button: every stored setting of the window goes into the
// preferences store in memory (the file is written when the main window
// writes its own preferences), the web folder's options into its folder
// option record. The order of the writes is the order of the sections in a
// store that had none of them.
#include "core/GlobalThings.h"
#include "core/PrefFileItem.h"
#include "core/RunControls.h"
#include "mainwindow/MainWindow.h"
#include "platform/text/Fields.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "prefswindow/PrefsWindow.h"
#include "settings/FolderOptionRecord.h"
#include "settings/FolderOptions.h"
#include "settings/PrefsSettings.h"
#include "settings/StoredValues.h"

#include <array>
#include <string>

namespace {

// The settings written under their group box's caption, in the order of
// the store's sections: Special Handling, Finishing, Starting Up, Various
// Options, the log font size, the JPEG quality, the PNG level, then the
// help tags.
constexpr std::array<const char*, 20> kSavedInOrder = {"NotCopyInvisibleFiles",
                                                       "ConsiderCase",
                                                       "NotOptimizeSpecialFiles",
                                                       "WriteToHistoryLog",
                                                       "LiveScroll",
                                                       "CreatorTypeList",
                                                       "CreatorType",
                                                       "CheckUpdate",
                                                       "CapDupWebFolderName",
                                                       "AlwaysDropRecursive",
                                                       "ViewPageInBrowser",
                                                       "FontSize10",
                                                       "FontSize11",
                                                       "FontSize12",
                                                       "JPEGquality",
                                                       "ConvertPNG",
                                                       "CompressLow",
                                                       "CompressHigh",
                                                       "CompressVeryHigh",
                                                       "HelpInfo"};

}  // namespace

void PrefsWindow::SavePrefButton_Action() {
  // The runs read the excluded names unescaped; only the record holds the
  // escapes.
  const std::vector<std::string> excluded = PrefsSettings::ListRows("ExcludedItems");
  GlobalThings::ExcludedFilesFolders = Platform::Join(excluded, FolderOptionRecord::kNameSeparator);

  // A record needs a name, and one that cannot break the records.
  const std::string& name = GlobalThings::WebFolderName;
  if (!name.empty() && FolderOptionRecord::FitsInRecord(name)) {
    GlobalThings::pref3Str =
        FolderOptionRecord::Replace(GlobalThings::pref3Str, name, FolderOptions::RecordFromControls(name, excluded));
  }
  PrefFileItem& store = *GlobalThings::AppPrefs;
  store.writeItemString("Optimization Options", "Options", GlobalThings::pref3Str);

  FileExtensionStrings = Platform::Join(PrefsSettings::ListRows("FileExtensions"), "\t");
  store.writeItemString(SettingsCatalogue::StoredSection("FileExtensions"),
                        SettingsCatalogue::StoredKey("FileExtensions"), FileExtensionStrings);

  for (const char* control : kSavedInOrder) SettingsCatalogue::WriteStoredValue(control);

  dat = Platform::Date::Now();
  if (Platform::Len(DateYear.Text()) != 4) DateYear.SetText(Platform::Str(dat.Year()));

  PrefsTabValue = TabPanel1.Value();
  GlobalThings::PrefsWindowVisible = false;
  GlobalThings::EnableControls();
  MainWindow::instance().SetViewButtonsEnabled();
  Hide();
}
