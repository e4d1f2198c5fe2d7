/*
 * Builds the Edit-only bar through the same table builder, once, on the first call to instance:
 * one menu and eight rows, two of them separators.
 */
#include "core/MenuBar1.h"

#include "core/MenuTable.h"

namespace {

constexpr MenuSpec kMenus[] = {{"EditMenu", "&Edit", true}};

// Every row has autoEnable true, which is what keeps all the Edit items enabled.
constexpr MenuItemSpec kItems[] = {
    {"EditMenu", "EditUndo", "&Undo", "Cmd+Z", true},   {"EditMenu", "UntitledMenu1", "-", "", true},
    {"EditMenu", "EditCut", "Cu&t", "Cmd+X", true},     {"EditMenu", "EditCopy", "&Copy", "Cmd+C", true},
    {"EditMenu", "EditPaste", "&Paste", "Cmd+V", true}, {"EditMenu", "EditClear", "&Delete", "", true},
    {"EditMenu", "UntitledMenu0", "-", "", true},       {"EditMenu", "EditSelectAll", "Select &All", "Cmd+A", true},
};

}  // namespace

MenuBar1& MenuBar1::instance() {
  static MenuBar1 bar;
  return bar;
}

MenuBar1::MenuBar1() { BuildMenuBar(*this, kMenus, kItems); }
