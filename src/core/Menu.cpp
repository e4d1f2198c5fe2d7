/*
 * Describes the main menu bar as two constant tables, five menus and then their items, and builds
 * it through BuildMenuBar the first time instance is called.
 */
#include "core/Menu.h"

#include "core/MenuTable.h"

namespace {

using Platform::MenuItemKind;

// The Help caption ends in a blank.
constexpr MenuSpec kMenus[] = {
    {"FileMenu", "&File", false}, {"ConfigureMenu", "&Configure", false}, {"ManageMenu", "&Manage", false},
    {"InfoMenu", "I&nfo", true},  {"HelpMenu", "&Help ", false},
};

// Rows within each menu are in display order, because BuildMenuBar appends them one at a time.
// Rows with the caption "-" are separators. Every separator and the Quit row have autoEnable true,
// and all other rows have it false. The kind marks the rows the platform may treat specially:
// Quit, Options as Preferences, and the About and Check for Update rows as ApplicationMenu. Each
// row's menu name must match a name in kMenus exactly.
constexpr MenuItemSpec kItems[] = {
    {"FileMenu", "FileOpenMainWindow", "Open Main Window", "Cmd+O", false},
    {"FileMenu", "FileCloseMainWindow", "Close Main Window", "Cmd+W", false},
    {"FileMenu", "FileMenuLine", "-", "", true},
    {"FileMenu", "FilePurgeLog", "Sa&ve and/or Clear History Log...", "", false},
    {"FileMenu", "UntitledMenu8", "-", "", true},
    {"FileMenu", "FileSaveCurrentLog", "Save &Current Optimizer Log...", "Cmd+S", false},
    {"FileMenu", "UntitledSeparator0", "-", "", true},
    {"FileMenu", "FilePrintManual", "&Print Manual...", "Cmd+P", false},
    {"FileMenu", "UntitledMenu7", "-", "", true},
    {"FileMenu", "FileQuit", "Quit Quillmere", "Cmd+Q", true, MenuItemKind::Quit},

    {"ConfigureMenu", "ConfigureChooseNewWebFolder", "Choose &Web Folder...", "", false},
    {"ConfigureMenu", "ConfigureChangeLocationofVeskOutputFolder", "&Relocate Optimizer Output Folder...", "", false},
    {"ConfigureMenu", "UntitledMenu5", "-", "", true},
    {"ConfigureMenu", "ConfigureResetPreferencesFile", "R&eset Configuration...", "", false},

    {"ManageMenu", "ExtraSynchronizeDuplicateWebFolder", "&Synchronize Duplicate Web Folder with the Original", "Cmd+Y",
     false},
    {"ManageMenu", "UntitledSeparator1", "-", "", true},
    {"ManageMenu", "ExtraRefreshDuplicateWebFolder", "&Refresh Duplicate Web Folder", "", false},
    {"ManageMenu", "OptionsLine", "-", "", true},
    {"ManageMenu", "ExtraShowUpdateSyncLog", "Show Refresh/Sync &Log", "", false},
    {"ManageMenu", "UntitledSeparator2", "-", "", true},
    {"ManageMenu", "ExtraOptions", "&Options...", "", false, MenuItemKind::Preferences},

    {"InfoMenu", "AppleAboutQM", "&About Quillmere...", "", false, MenuItemKind::ApplicationMenu},
    {"InfoMenu", "AppleCheckforUpdate", "&Check for Update...", "", false, MenuItemKind::ApplicationMenu},

    {"HelpMenu", "HelpQuickStart", "&Quick Start", "", false},
    {"HelpMenu", "HelpShowManual", "&Manual", "", false},
    {"HelpMenu", "UntitledMenu1", "-", "", true},
    {"HelpMenu", "HelpCustomerSupport", "&Product Support...", "", false},
};

}  // namespace

// A function-local static: it is built by the first call, kept until the program ends, and every
// caller gets the same bar.
Menu& Menu::instance() {
  static Menu bar;
  return bar;
}

// Both tables are constexpr, so they already hold their rows when this constructor reads them,
// even during static start-up.
Menu::Menu() { BuildMenuBar(*this, kMenus, kItems); }
