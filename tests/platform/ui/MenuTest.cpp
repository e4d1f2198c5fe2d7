// Menu items by name, the enabling pass before a shortcut acts, and the
// dispatch of a command to the front window before the application.
#include "platform/ui/ApplicationMenus.h"
#include "platform/ui/EditField.h"
#include "platform/ui/MenuCommands.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/PushButton.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

using namespace Platform;
using Events = std::vector<std::string>;

namespace {

// Items given true as the fourth argument act without an enabling rule, so Quit and the hidden
// Secret are auto-enabled while Save waits for the window's rule; the Help caption keeps its
// trailing space, which the Qt test checks verbatim.
std::unique_ptr<MenuBar> MakeBar() {
  auto bar = std::make_unique<MenuBar>();
  MenuItem& file = bar->Append("FileMenu", "&File");
  file.Append("FileSaveCurrentLog", "Save &Current Optimizer Log...", "Cmd+S");
  file.Append("FileMenuLine", "-", "", true);
  file.Append("FileQuit", "Quit Quillmere", "Cmd+Q", true);
  file.Append("FileSecret", "Secret", "Cmd+K", true).SetVisible(false);
  bar->Append("HelpMenu", "&Help ").Append("HelpShowManual", "&Manual");
  return bar;
}

// A window whose enabling rule enables the save item while `canSave` is set.
class MenuWindow : public Window {
 public:
  // The save handler returns false, so the command goes on to the application; the manual handler
  // returns true and keeps it.
  MenuWindow(MenuBar* bar, Events& events) : Window({.title = "Menus", .menuBar = bar}, {}), events_(events) {
    AddMenuHandler("FileSaveCurrentLog", [this] {
      events_.push_back("window FileSaveCurrentLog");
      return false;
    });
    AddMenuHandler("HelpShowManual", [this] {
      events_.push_back("window HelpShowManual");
      return true;
    });
  }
  bool canSave = false;

 protected:
  // Every enabling pass is noted here; Save is enabled only while canSave is set.
  void Event_EnableMenuItems() override {
    events_.push_back("window rules");
    if (canSave) MenuBarItem("FileSaveCurrentLog").SetEnabled(true);
  }

 private:
  Events& events_;
};

class Menus : public ::testing::Test {
 protected:
  // Application rules and handlers are registered for each test, each noting "application <name>"
  // and returning false, and TearDown's Reset removes them before the next test.
  void SetUp() override {
    ApplicationMenus::SetEnableMenuItems([this] { events.push_back("application rules"); });
    for (const char* name : {"FileSaveCurrentLog", "FileQuit", "HelpShowManual", "FileSecret"}) {
      ApplicationMenus::AddHandler(name, [this, name] {
        events.push_back(std::string("application ") + name);
        return false;
      });
    }
    window.Show();
  }
  void TearDown() override { ApplicationMenus::Reset(); }

  // Cmd in the shortcuts corresponds to Ctrl, as the Qt caption "Ctrl+S" shows.
  void PressCtrl(Qt::Key key) { QTest::keyClick(window.QtWindow(), key, Qt::ControlModifier); }

  Events events;
  // The bar is declared before the window, so it is built first and destroyed after it.
  std::unique_ptr<MenuBar> bar = MakeBar();
  MenuWindow window{bar.get(), events};
};

}  // namespace

TEST_F(Menus, ShortcutRunsItsHandlerOnlyWhenTheEnablingPassEnablesIt) {
  PressCtrl(Qt::Key_S);
  // Both rules run, window first, but nothing enables Save, so neither handler runs.
  EXPECT_EQ(events, (Events{"window rules", "application rules"}));
  EXPECT_FALSE(bar->Item("FileSaveCurrentLog").Enabled());

  events.clear();
  window.canSave = true;
  PressCtrl(Qt::Key_S);
  // The window's handler declines (returns false), so the application's runs too.
  EXPECT_EQ(events, (Events{"window rules", "application rules", "window FileSaveCurrentLog",
                            "application FileSaveCurrentLog"}));
}

TEST_F(Menus, AutoEnabledItemsActWithoutARuleAndHiddenItemsNever) {
  PressCtrl(Qt::Key_Q);
  PressCtrl(Qt::Key_K);
  // One pass and Quit's handler: the hidden item's shortcut neither runs a pass nor reaches its
  // handler.
  EXPECT_EQ(events, (Events{"window rules", "application rules", "application FileQuit"}));
}

TEST_F(Menus, FrontWindowHandlerThatTakesTheCommandKeepsItFromTheApplication) {
  bar->Item("HelpShowManual").SetEnabled(true);
  // Choose returns true because the window's handler took the command, and no enabling pass is
  // noted.
  EXPECT_TRUE(MenuCommands::Choose(window, bar->Item("HelpShowManual")));
  EXPECT_EQ(events, (Events{"window HelpShowManual"}));
}

TEST_F(Menus, QtMenusShowCaptionsShortcutsAndStateAndRunThePassBeforeOpening) {
  QMenuBar* qtBar = window.QtWindow()->menuBar();
  const QList<QAction*> menus = qtBar->actions();
  ASSERT_EQ(menus.size(), 2);
  EXPECT_EQ(menus[0]->text(), "&File");
  EXPECT_EQ(menus[1]->text(), "&Help ");
  QMenu* file = menus[0]->menu();
  const QList<QAction*> items = file->actions();
  // The File menu has four actions, counting the separator and the hidden item.
  ASSERT_EQ(items.size(), 4);
  EXPECT_EQ(items[0]->text(), "Save &Current Optimizer Log...\tCtrl+S");
  EXPECT_TRUE(items[1]->isSeparator());
  EXPECT_FALSE(items[3]->isVisible());

  window.canSave = true;
  // Emitting aboutToShow runs the enabling pass, which enables Save before it is triggered.
  emit file->aboutToShow();
  EXPECT_TRUE(items[0]->isEnabled());
  items[0]->trigger();
  EXPECT_EQ(events, (Events{"window rules", "application rules", "window FileSaveCurrentLog",
                            "application FileSaveCurrentLog"}));
}

TEST(MenuBarModel, FindsItemsByNameAtAnyDepth) {
  auto bar = MakeBar();
  EXPECT_EQ(bar->Item("HelpShowManual").Caption(), "&Manual");
  EXPECT_EQ(bar->Item("FileMenu").Count(), 4);
  // Item searches nested items by name and throws out_of_range for an unknown one.
  EXPECT_THROW(bar->Item("NoSuchItem"), std::out_of_range);
  EXPECT_EQ(bar->Item("FileQuit").KeySequence(), QKeySequence(Qt::CTRL | Qt::Key_Q));
}

namespace {

// The Edit menu's standard items over a window with an editable and a
// read-only field.
constexpr const char* kEditItems[] = {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll"};

std::unique_ptr<MenuBar> MakeEditBar() {
  auto bar = std::make_unique<MenuBar>();
  MenuItem& edit = bar->Append("EditMenu", "&Edit");
  // Every Edit item is auto-enabled and captioned with its name; the enabling pass decides from
  // the focused field which ones stay enabled.
  for (const char* name : kEditItems) edit.Append(name, name, "", true);
  return bar;
}

class EditMenu : public ::testing::Test {
 protected:
  // The items the enabling pass leaves enabled, by name.
  std::vector<std::string> EnabledItems() {
    // The pass runs before the read, and names are collected in kEditItems order, the order the
    // expected lists use.
    MenuCommands::RunEnablingPass(window);
    std::vector<std::string> enabled;
    for (const char* name : kEditItems)
      if (bar->Item(name).Enabled()) enabled.push_back(name);
    return enabled;
  }

  // Declared before the window, which is built from this array.
  const ControlSpec fields_[2] = {
      {.kind = ControlKind::EditField, .name = "Editable", .bounds = {10, 10, 200, 22}},
      {.kind = ControlKind::EditField, .name = "Locked", .bounds = {10, 40, 200, 22}, .edit = {.readOnly = true}},
  };
  std::unique_ptr<MenuBar> bar = MakeEditBar();
  Window window{{.title = "Editing", .menuBar = bar.get()}, fields_};
};

}  // namespace

TEST_F(EditMenu, ItemsAreEnabledOnlyWhereTheFocusedFieldCanTakeThem) {
  window.Show();
  // The window must be active for setFocus to give a field the focus.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.QtWindow()));
  auto& editable = window.Find<EditField>("Editable");
  auto& locked = window.Find<EditField>("Locked");
  // With text on the clipboard, Paste is enabled in any editable field that has the focus.
  QApplication::clipboard()->setText("pasted");
  struct Case {
    const char* name;
    EditField* focus;  // null: no text field has the focus
    const char* text;
    int selected;  // characters selected from the start
    std::vector<std::string> enabled;
  };
  const Case cases[] = {
      {"no field", nullptr, "", 0, {}},
      {"an empty field", &editable, "", 0, {"EditPaste"}},
      {"text without a selection", &editable, "some text", 0, {"EditPaste", "EditSelectAll"}},
      {"a selection", &editable, "some text", 4, {"EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll"}},
      {"a read-only field's selection", &locked, "some text", 4, {"EditCopy", "EditSelectAll"}},
  };
  // Each case sets focus, text and selection afresh, so cases do not depend on one another.
  for (const Case& c : cases) {
    if (c.focus == nullptr) {
      window.QtContent()->setFocus();
    } else {
      c.focus->SetText(c.text);
      c.focus->QtWidget()->setFocus();
      c.focus->SetSelStart(0);
      c.focus->SetSelLength(c.selected);
    }
    EXPECT_EQ(EnabledItems(), c.enabled) << c.name;
  }
  // Typing makes the change undoable.
  editable.QtWidget()->setFocus();
  QTest::keyClicks(editable.QtWidget(), "x");
  // Typing makes Undo available, and it comes first in kEditItems order.
  EXPECT_EQ(EnabledItems().front(), "EditUndo");
}
