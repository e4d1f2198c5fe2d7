/*
 * Holds the table of every setting. The table is built once, from entries written out in full and
 * from helpers that fill the fields a group of settings shares, such as the Optimizer tab's
 * per-folder record fields or the unstored Smart Handling controls. All hands out that single
 * table and Find searches it by control name. FactoryExtensions is a separate fixed list whose
 * length ExtensionList::UpToDate compares with the rows.
 */
#include "settings/SettingsCatalogue.h"

#include <stdexcept>
#include <string>

namespace SettingsCatalogue {
namespace {

// A check box or radio button stored "true" or "false" under its group
// box's caption and its own caption, and loaded by its Open handler.
Setting ByCaption(std::string_view control, Kind kind, Tab tab, std::string_view group, int factoryDefault,
                  std::vector<OlderPlace> olderPlaces = {}) {
  // Designated initializers must follow the declaration order of Setting. Fields left out keep
  // their defaults, so section stays empty (the group box's caption) and keyFrom stays Caption,
  // which makes the key the control's caption.
  return {.control = control,
          .kind = kind,
          .tab = tab,
          .group = group,
          .factoryDefault = factoryDefault,
          .storage = Storage::Preferences,
          .olderPlaces = std::move(olderPlaces),
          .loadedBy = LoadedBy::OpenHandler};
}

// A setting kept per web folder, in a field of the folder's option record.
Setting InRecord(std::string_view control, Kind kind, Tab tab, std::string_view group, int factoryDefault, int field,
                 Enabling enabling = {}) {
  // A record setting gets no older places. Only storage FolderRecord decides whether
  // FolderOptionRecord::FieldSettings picks it up, and recordField gives its place in the record.
  return {.control = control,
          .kind = kind,
          .tab = tab,
          .group = group,
          .factoryDefault = factoryDefault,
          .storage = Storage::FolderRecord,
          .recordField = field,
          .loadedBy = LoadedBy::Activation,
          .enabling = enabling};
}

Setting Optimizer(std::string_view control, Kind kind, int factoryDefault, int field, Enabling enabling = {}) {
  // Every Optimizer-tab setting lies in GroupBox1 and is kept per web folder.
  return InRecord(control, kind, Tab::Optimizer, "GroupBox1", factoryDefault, field, enabling);
}

Setting SmartHandling(std::string_view control, Kind kind, int factoryDefault, Enabling enabling = {}) {
  // Storage and loadedBy keep their defaults, NotStored and Nothing, so these controls start from
  // their factory values at each launch.
  return {.control = control,
          .kind = kind,
          .tab = Tab::SmartHandling,
          .group = "GroupBox6",
          .factoryDefault = factoryDefault,
          .enabling = enabling};
}

constexpr Tab kMisc = Tab::Miscellaneous;
// Every switch in the table uses one of these two kinds, which are the two that Switch::IsOn can
// read.
constexpr Kind kCheck = Kind::CheckBox;
constexpr Kind kRadio = Kind::RadioButton;

// The older section of the log font sizes; "12 Point" was also written
// under a spelling with a trailing comma.
constexpr std::string_view kOldFontSection = "Font Size of Log and Manual";

// Entries follow the window's control order, as All promises. Window-level controls get Tab -1,
// since they lie on no tab.
std::vector<Setting> BuildCatalogue() {
  // The month and day popups and the year field depend on DateDefined. whileOn keeps its default
  // of true, so they are enabled only while that radio button is on.
  const Enabling sinceMode{"DateDefined"};
  // In the entries below, {"AllCodeXHTML", false} enables RemoveOptionalEndTags and RemoveQuotes
  // only while AllCodeXHTML is off. Radio pairs such as AllReturns and WasteReturns carry defaults
  // 1 and 0, so one of each pair starts on. JPEGquality's smallestKept of 41 makes a stored 30
  // count as nothing stored. CheckUpdate is enabled only while directConnect is on. The
  // recordField numbers do not follow control order; FieldSettings sorts them.
  return {
      // Window level.
      {.control = "HelpInfo",
       .kind = kCheck,
       .tab = Tab::WindowLevel,
       .factoryDefault = 1,
       .storage = Storage::Preferences,
       .section = "Dialog Preferences",
       .keyFrom = KeyFrom::Fixed,
       .key = "HelpTags",
       .loadedBy = LoadedBy::OpenHandler},
      {.control = "ShowAdvancedControls",
       .kind = kCheck,
       .tab = Tab::WindowLevel,
       .storage = Storage::Preferences,
       .section = "General Preferences",
       .keyFrom = KeyFrom::Fixed,
       .key = "ShowAdvancedPrefs",
       .loadedBy = LoadedBy::OpenHandler,
       .writtenByMainWindow = true},

      // Filters.
      {.control = "FileExtensions",
       .kind = Kind::List,
       .tab = Tab::Filters,
       .group = "GroupBox2",
       .storage = Storage::Preferences,
       .keyFrom = KeyFrom::Fixed,
       .key = "User Defined Extensions",
       .loadedBy = LoadedBy::OpenHandler},
      InRecord("ExcludedItems", Kind::List, Tab::Filters, "GroupBox4", 0, 17),
      InRecord("CaseSensitive", kCheck, Tab::Filters, "GroupBox4", 1, 15),
      InRecord("NestedFolders", kCheck, Tab::Filters, "GroupBox4", 1, 16),
      ByCaption("NotCopyInvisibleFiles", kCheck, Tab::Filters, "GroupBox3", 1, {{"Blocking Hidden Files", ""}}),
      ByCaption("ConsiderCase", kCheck, Tab::Filters, "GroupBox3", 1,
                {{"", "Update/Synchronize duplicate web folder case sensitive"}}),
      ByCaption("NotOptimizeSpecialFiles", kCheck, Tab::Filters, "GroupBox3", 1),

      // Optimizer, in the order of the window's controls.
      Optimizer("AllCodeXHTML", kCheck, 0, 23),
      Optimizer("OptimizeJS", kCheck, 1, 2),
      Optimizer("RemoveCommentsJS", kCheck, 1, 3),
      Optimizer("RemoveBlockCommentsJS", kCheck, 1, 4),
      Optimizer("RemoveCSScomments", kCheck, 0, 22, {"RemoveBlockCommentsJS"}),
      Optimizer("RemoveCommentsHTML", kCheck, 1, 13),
      Optimizer("RemoveMacromediaComments", kCheck, 0, 14, {"RemoveCommentsHTML"}),
      Optimizer("RemoveOptionalEndTags", kCheck, 1, 12, {"AllCodeXHTML", false}),
      Optimizer("RemoveReturns", kCheck, 1, 5),
      Optimizer("AllReturns", kRadio, 1, 6, {"RemoveReturns"}),
      Optimizer("WasteReturns", kRadio, 0, 7, {"RemoveReturns"}),
      Optimizer("RemoveRedundantTags", kCheck, 1, 8),
      Optimizer("RemoveSpace", kCheck, 1, 9),
      Optimizer("AllTabs", kRadio, 1, 10, {"RemoveSpace"}),
      Optimizer("WasteTabs", kRadio, 0, 11, {"RemoveSpace"}),
      Optimizer("RemoveQuotes", kCheck, 1, 20, {"AllCodeXHTML", false}),
      Optimizer("OptimizeJPEGimages", kCheck, 1, 19),
      Optimizer("OptimizePNGimages", kCheck, 1, 21),
      Optimizer("EncodeEmail", kCheck, 0, 18),
      Optimizer("QualifyURLS", kCheck, 0, 24),
      Optimizer("ReplaceAmp", kCheck, 0, 25),

      // Smart Handling: nothing is kept; every launch starts in "Date + Time".
      SmartHandling("DateTime", kRadio, 1),
      SmartHandling("DateToday", kRadio, 0),
      SmartHandling("RealDateField", Kind::StaticText, 0),
      SmartHandling("DateDefined", kRadio, 0),
      SmartHandling("DateMonth", Kind::PopupMenu, 0, sinceMode),
      SmartHandling("DateDay", Kind::PopupMenu, 0, sinceMode),
      {.control = "DateYear",
       .kind = Kind::EditField,
       .tab = Tab::SmartHandling,
       .group = "GroupBox6",
       .factoryText = "2005",
       .enabling = sinceMode},
      SmartHandling("FileSize", kRadio, 0),

      // Miscellaneous, in the order of the window's controls.
      ByCaption("AlwaysDropRecursive", kCheck, kMisc, "GroupBox10", 0),
      ByCaption("CapDupWebFolderName", kCheck, kMisc, "GroupBox10", 0, {{"Duplicate Web Folder Name", ""}}),
      ByCaption("ViewPageInBrowser", kCheck, kMisc, "GroupBox10", 1),
      ByCaption("LiveScroll", kCheck, kMisc, "GroupBox5", 1),
      ByCaption("WriteToHistoryLog", kCheck, kMisc, "GroupBox5", 1),
      ByCaption("CreatorType", kCheck, kMisc, "GroupBox5", 0, {{"", "Creator Type"}}),
      {.control = "CreatorTypeList",
       .kind = Kind::PopupMenu,
       .tab = kMisc,
       .group = "GroupBox5",
       .storage = Storage::Preferences,
       .keyFrom = KeyFrom::Name,
       .loadedBy = LoadedBy::OpenHandler,
       .enabling = {"CreatorType"}},
      ByCaption("FontSize10", kRadio, kMisc, "GroupBox11", 0, {{kOldFontSection, ""}}),
      ByCaption("FontSize11", kRadio, kMisc, "GroupBox11", 1, {{kOldFontSection, ""}}),
      ByCaption("FontSize12", kRadio, kMisc, "GroupBox11", 0,
                {{"Font Size of Log and Manual,", ""}, {kOldFontSection, ""}}),
      {.control = "JPEGquality",
       .kind = Kind::Slider,
       .tab = kMisc,
       .group = "GroupBox14",
       .factoryDefault = 70,
       .storage = Storage::Preferences,
       .keyFrom = KeyFrom::Name,
       .olderPlaces = {{"JPEG Image Quality", ""},
                       {"JPEG Image Quality (also for mask-free PNGs)", ""},
                       {"JPEG Image Quality Index)", ""}},
       .loadedBy = LoadedBy::OpenHandler,
       .smallestKept = 41},
      {.control = "QualityValue", .kind = Kind::EditField, .tab = kMisc, .group = "GroupBox14", .factoryText = "70"},
      ByCaption("ConvertPNG", kCheck, kMisc, "GroupBox14", 1,
                {{"JPEG Image Quality", ""},
                 {"JPEG Image Quality (also for mask-free PNGs)", ""},
                 {"", "Convert PNGs without masks or with a useless mask to JPEGs"},
                 {"", "Convert PNGs without masks to JPEGs"}}),
      // The main window reads the older key first, and either key holding
      // "false" turns the box off.
      {.control = "directConnect",
       .kind = kCheck,
       .tab = kMisc,
       .group = "GroupBox7",
       .factoryDefault = 1,
       .storage = Storage::Preferences,
       .section = "General Preferences",
       .olderPlaces = {{"", "Cable/ADSL/DSL/T1/T3"}},
       .loadedBy = LoadedBy::MainWindow,
       .writtenByMainWindow = true},
      {.control = "PNGcompressionLevel", .kind = Kind::PopupMenu, .tab = kMisc, .factoryDefault = 1},
      ByCaption("CompressLow", kRadio, kMisc, "GroupBox15", 0),
      ByCaption("CompressHigh", kRadio, kMisc, "GroupBox15", 1),
      ByCaption("CompressVeryHigh", kRadio, kMisc, "GroupBox15", 0),
      InRecord("OptimizeOnlyImages", kCheck, kMisc, "GroupBox10", 0, 26),
      // Saved under its caption, but read back only by the main window at
      // start-up, which turns it on only for a stored "true".
      {.control = "CheckUpdate",
       .kind = kCheck,
       .tab = kMisc,
       .group = "GroupBox9",
       .factoryDefault = 1,
       .storage = Storage::Preferences,
       .loadedBy = LoadedBy::MainWindow,
       .enabling = {"directConnect"}},
  };
}

}  // namespace

const std::vector<Setting>& All() {
  // A function-local static is built on the first call, only once even when several threads call,
  // and lives until the program ends, so pointers into it stay valid.
  static const std::vector<Setting> catalogue = BuildCatalogue();
  return catalogue;
}

const Setting& Find(std::string_view control) {
  // A linear search that returns the first entry of that name; a name absent from the table, such
  // as a caption, throws with the name in the message.
  for (const Setting& setting : All()) {
    if (setting.control == control) return setting;
  }
  throw std::out_of_range("no setting " + std::string(control));
}

const std::vector<std::string>& FactoryExtensions() {
  // There are 28 extensions, so ExtensionList::UpToDate needs exactly 28 rows.
  static const std::vector<std::string> extensions = {".htm",   ".html", ".shtm", ".shtml", ".spm",  ".spml", ".stm",
                                                      ".stml",  ".php",  ".js",   ".jsp",   ".asp",  ".vbs",  ".las",
                                                      ".lasso", ".cfm",  ".cfml", ".cfc",   ".csp",  ".css",  ".xml",
                                                      ".tpl",   ".jpg",  ".jpeg", ".jpe",   ".jfif", ".jif",  ".png"};
  return extensions;
}

}  // namespace SettingsCatalogue
