// The two menu bars item by item: names, captions with their access keys,
// shortcuts, which items are enabled without a rule, and the quit item.
#include "core/Menu.h"
#include "core/MenuBar1.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Platform::MenuItem;
using Platform::MenuItemKind;

namespace {

// One line per item: name, caption, shortcut and "auto" when it is
// enabled without a rule.
std::vector<std::string> Rows(const MenuItem& menu) {
  std::vector<std::string> rows;
  // Items are read by index from 0 to Count-1, so rows follow the menu's order.
  for (int i = 0; i < menu.Count(); ++i) {
    const MenuItem& item = menu.Item(i);
    // An item without a shortcut leaves an empty field, as in "FileMenuLine|-||auto".
    rows.push_back(item.Name() + "|" + item.Caption() + "|" + item.Shortcut() + (item.AutoEnable() ? "|auto" : ""));
  }
  return rows;
}

using RowList = std::vector<std::string>;

}  // namespace

TEST(MenuBars, MenuHoldsItsFiveMenusItemByItem) {
  // The rows pin item order and exact captions with their & access keys, including the trailing
  // blank of "&Help ".
  Menu& bar = Menu::instance();
  // Of the five menus only InfoMenu is enabled without a rule.
  EXPECT_EQ(Rows(bar), (RowList{"FileMenu|&File|", "ConfigureMenu|&Configure|", "ManageMenu|&Manage|",
                                "InfoMenu|I&nfo||auto", "HelpMenu|&Help |"}));
  // Separators are always auto; in File, FileQuit is the only other auto item.
  EXPECT_EQ(Rows(bar.Item("FileMenu")),
            (RowList{"FileOpenMainWindow|Open Main Window|Cmd+O", "FileCloseMainWindow|Close Main Window|Cmd+W",
                     "FileMenuLine|-||auto", "FilePurgeLog|Sa&ve and/or Clear History Log...|", "UntitledMenu8|-||auto",
                     "FileSaveCurrentLog|Save &Current Optimizer Log...|Cmd+S", "UntitledSeparator0|-||auto",
                     "FilePrintManual|&Print Manual...|Cmd+P", "UntitledMenu7|-||auto",
                     "FileQuit|Quit Quillmere|Cmd+Q|auto"}));
  EXPECT_EQ(Rows(bar.Item("ConfigureMenu")),
            (RowList{"ConfigureChooseNewWebFolder|Choose &Web Folder...|",
                     "ConfigureChangeLocationofVeskOutputFolder|&Relocate Optimizer Output Folder...|",
                     "UntitledMenu5|-||auto", "ConfigureResetPreferencesFile|R&eset Configuration...|"}));
  // Separators here carry both Untitled names and plain ones such as OptionsLine; rows compare by
  // name, so renaming one fails this check.
  EXPECT_EQ(Rows(bar.Item("ManageMenu")),
            (RowList{"ExtraSynchronizeDuplicateWebFolder|&Synchronize Duplicate Web Folder with the Original|Cmd+Y",
                     "UntitledSeparator1|-||auto", "ExtraRefreshDuplicateWebFolder|&Refresh Duplicate Web Folder|",
                     "OptionsLine|-||auto", "ExtraShowUpdateSyncLog|Show Refresh/Sync &Log|",
                     "UntitledSeparator2|-||auto", "ExtraOptions|&Options...|"}));
  EXPECT_EQ(Rows(bar.Item("InfoMenu")),
            (RowList{"AppleAboutQM|&About Quillmere...|", "AppleCheckforUpdate|&Check for Update...|"}));
  EXPECT_EQ(Rows(bar.Item("HelpMenu")), (RowList{"HelpQuickStart|&Quick Start|", "HelpShowManual|&Manual|",
                                                 "UntitledMenu1|-||auto", "HelpCustomerSupport|&Product Support...|"}));
}

TEST(MenuBars, QuitIsTheQuitItemAndCommandKeysAreControlKeys) {
  Menu& bar = Menu::instance();
  // FindKind returns the address of the item of that kind, so it is compared with the item by
  // address.
  EXPECT_EQ(bar.FindKind(MenuItemKind::Quit), &bar.Item("FileQuit"));
  EXPECT_EQ(bar.Item("ExtraOptions").Kind(), MenuItemKind::Preferences);
  EXPECT_EQ(bar.Item("AppleAboutQM").Kind(), MenuItemKind::ApplicationMenu);
  // The Cmd+Q shortcut text becomes the Ctrl+Q key sequence.
  EXPECT_EQ(bar.Item("FileQuit").KeySequence(), QKeySequence(Qt::CTRL | Qt::Key_Q));
  EXPECT_TRUE(bar.Item("UntitledMenu7").IsSeparator());
}

TEST(MenuBars, MenuBar1HoldsOnlyEditWithEveryItemEnabled) {
  MenuBar1& bar = MenuBar1::instance();
  // Two calls to instance give the same bar.
  EXPECT_EQ(&MenuBar1::instance(), &bar);
  EXPECT_EQ(Rows(bar), (RowList{"EditMenu|&Edit||auto"}));
  EXPECT_EQ(Rows(bar.Item("EditMenu")),
            (RowList{"EditUndo|&Undo|Cmd+Z|auto", "UntitledMenu1|-||auto", "EditCut|Cu&t|Cmd+X|auto",
                     "EditCopy|&Copy|Cmd+C|auto", "EditPaste|&Paste|Cmd+V|auto", "EditClear|&Delete||auto",
                     "UntitledMenu0|-||auto", "EditSelectAll|Select &All|Cmd+A|auto"}));
  // This bar has no quit item, so FindKind gives nullptr.
  EXPECT_EQ(bar.FindKind(MenuItemKind::Quit), nullptr);
}
