// The controls outside the tab panel and those of the first tab,
// "Filters": the extensions a run optimizes, the files and folders it
// leaves alone and the Special Handling switches.
#include "prefswindow/LayoutRows.h"
#include "prefswindow/PrefsWindowLayout.h"
#include "settings/SettingsCatalogue.h"

namespace PrefsWindowLayout {

using namespace Platform;

namespace {

// The text colour of the two explanatory static texts in the File Extensions and exclusion groups.
constexpr Color kBlack{0, 0, 0};

// Each name is the member the handlers reach, for example SavePrefButton or ExcludedItems, so
// renaming a row breaks its handlers. Save is the default button and Cancel the cancel button. The
// tab panel starts on index 0, "Filters", and "Miscellaneous" is index 3, which the connection
// handlers test. HelpInfo starts checked, so help tags are on at start. ShowAdvancedControls
// starts off, and ApplyAdvancedControlsState hides GroupBox3 when it is off. Both remove buttons
// start disabled until a selection enables them.
const ControlSpec kFiltersTab[] = {
    {.kind = ControlKind::PushButton,
     .name = "SavePrefButton",
     .caption = "Save",
     .bounds = {540, 476, 70, 20},
     .text = {.size = 12},
     .helpTag = "Save your current settings. You do not need to save first when you open another tab panel on this "
                "window.",
     .defaultButton = true},
    {.kind = ControlKind::PushButton,
     .name = "CancelPrefButton",
     .caption = "Cancel",
     .bounds = {457, 476, 70, 20},
     .text = {.size = 12},
     .helpTag = "Dismiss the Preferences window while undoing any changes you may have made.",
     .cancelButton = true},
    {.kind = ControlKind::PushButton,
     .name = "DefaultPrefButton",
     .caption = "Set &Defaults for This Tab Panel",
     .bounds = {229, 476, 215, 20},
     .text = {.size = 12},
     .helpTag = "Reset the controls in the currently selected tab panel to their default state."},
    {.kind = ControlKind::TabPanel,
     .name = "TabPanel1",
     .bounds = {20, 7, 595, 449},
     .text = {.size = 12},
     .value = 0,
     .rows = {"Filters", "Optimizer", "Smart Handling", "Miscellaneous"}},
    {.kind = ControlKind::CheckBox,
     .name = "HelpInfo",
     .caption = "Enable Help Tags",
     .bounds = {20, 463, 120, 20},
     .text = {.size = 11},
     .value = 1,
     .helpTag = "Activate the Help Tags that appear when you move the pointer over controls that need some "
                "explanation."},
    {.kind = ControlKind::CheckBox,
     .name = "ShowAdvancedControls",
     .caption = "Show Advanced Settings",
     .bounds = {20, 486, 160, 18},
     .text = {.size = 11},
     .value = 0,
     .helpTag = "Show the advanced settings on each tab panel."},

    GroupBoxRow("GroupBox2", "File Extensions", {40, 48, 123, 391}, 0),
    GroupBoxRow("GroupBox4", "Files and/or Folders to Exclude from Being Optimized", {188, 48, 407, 282}, 0),
    GroupBoxRow("GroupBox3", "Special Handling", {188, 339, 407, 99}, 0),

    {.kind = ControlKind::StaticText,
     .name = "StaticText1",
     .caption = "Only optimize files with any of these file extensions:",
     .bounds = {56, 75, 105, 44},
     .parent = "GroupBox2",
     .text = {.size = 11, .color = kBlack, .alignment = Alignment::Left},
     .multiLine = true},
    // Single selection; starts with the factory list, which the stored
    // list replaces when the window opens.
    {.kind = ControlKind::ListBox,
     .name = "FileExtensions",
     .bounds = {55, 121, 93, 265},
     .parent = "GroupBox2",
     .text = {.size = 12},
     .rows = SettingsCatalogue::FactoryExtensions()},
    {.kind = ControlKind::PushButton,
     .name = "RemoveExtension",
     .caption = "Remove",
     .bounds = {67, 401, 70, 20},
     .parent = "GroupBox2",
     .text = {.size = 11},
     .enabled = false,
     .helpTag = "Remove a selected file extension from the list. To select a file extension, you click on it. If you "
                "click outside the list, you deselect it. You may not remove any of the first eight file "
                "extensions."},

    {.kind = ControlKind::PushButton,
     .name = "ExcludeFileButton",
     .caption = "Select File(s)...",
     .bounds = {220, 206, 105, 20},
     .parent = "GroupBox4",
     .text = {.size = 11},
     .helpTag = "To select more than one file, hold down the Command key (Apple key) while selecting."},
    {.kind = ControlKind::StaticText,
     .name = "StaticText3",
     .caption = "If you want to exclude certain files and/or folders from being optimized, select these to put "
                "their names in this field.\r\rFolders are in bold text to distinguish them from files.",
     .bounds = {204, 76, 147, 124},
     .parent = "GroupBox4",
     .text = {.size = 11, .color = kBlack, .alignment = Alignment::Left},
     .multiLine = true},
    {.kind = ControlKind::PushButton,
     .name = "ExcludeFolderButton",
     .caption = "Select Folder...",
     .bounds = {220, 239, 105, 20},
     .parent = "GroupBox4",
     .text = {.size = 11}},
    // Lies under RemoveItem and carries the tag that says why the button
    // is disabled.
    {.kind = ControlKind::Canvas,
     .name = "Canvas5",
     .bounds = {396, 294, 174, 19},
     .parent = "GroupBox4",
     .helpTag = "Currently disabled because no file or folder has been selected in the list.",
     .takesFocus = false},
    {.kind = ControlKind::PushButton,
     .name = "RemoveItem",
     .caption = " Remove Item(s) from the List",
     .bounds = {379, 291, 180, 20},
     .parent = "GroupBox4",
     .text = {.size = 11},
     .enabled = false,
     .helpTag = "To remove more than one item from the list, hold down the Command key (Apple key) while selecting."},
    // Several rows at once; filled from the current web folder's excluded
    // names, folders in bold.
    {.kind = ControlKind::ListBox,
     .name = "ExcludedItems",
     .bounds = {358, 79, 222, 199},
     .parent = "GroupBox4",
     .text = {.size = 11},
     .list = {.multipleSelection = true}},
    CheckBoxRow("CaseSensitive", "Case sensitive", {203, 273, 130, 20}, 1, "GroupBox4"),
    Tagged(CheckBoxRow("NestedFolders", "Support nested folders", {203, 297, 148, 20}, 1, "GroupBox4"),
           "Exclude subfolders of the folder whose name has been entered in the Excluded Items field. Nesting is "
           "supported up to 5 levels."),

    Tagged(CheckBoxRow("NotCopyInvisibleFiles", "Do not copy and/or handle hidden files", {203, 361, 247, 20}, 1,
                       "GroupBox3"),
           "Keep your duplicate web folder free from hidden (invisible) files."),
    Tagged(CheckBoxRow("ConsiderCase", "Synchronize duplicate web folder case sensitive", {203, 385, 309, 20}, 1,
                       "GroupBox3"),
           "Consider case while synchronizing your duplicate web folder with your original web folder."),
    Tagged(CheckBoxRow("NotOptimizeSpecialFiles", "Do not optimize files whose name starts with \"_\" or \"-\"",
                       {203, 409, 330, 20}, 1, "GroupBox3"),
           "JPEG images whose name starts with an underscore are not blocked."),
};

}  // namespace

// The span views a namespace-scope array, so it stays valid for the whole run. The array,
// including the factory extension rows taken from SettingsCatalogue, is built once when the
// program's statics are initialized.
std::span<const ControlSpec> FiltersTab() { return kFiltersTab; }

}  // namespace PrefsWindowLayout
