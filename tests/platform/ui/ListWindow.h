// A test window with the two kinds of list box the program uses: a log of
// three columns with headings whose rows can be dragged out, and a list of
// names with multiple selection and a button that is enabled while a name
// is selected. Every handler notes "Name_Event" in `events`.
#pragma once

#include "platform/ui/ListBox.h"
#include "platform/ui/PushButton.h"
#include "platform/ui/Window.h"

#include <string>
#include <vector>

namespace ListTest {

using namespace Platform;

inline const ControlSpec kListLayout[] = {
    {.kind = ControlKind::ListBox,
     .name = "Log",
     .bounds = {10, 10, 400, 200},
     .anchors = LockLeft | LockTop | LockRight | LockBottom,
     .text = {.size = 11},
     .list = {.columnCount = 3,
              .columnWidths = "80%,14%,6%",
              .headings = {"File", "Bytes Saved", "%"},
              .dragRows = true,
              .scrollBarsAlwaysShown = true}},
    {.kind = ControlKind::ListBox,
     .name = "Names",
     .bounds = {420, 10, 150, 200},
     .text = {.size = 11},
     .rows = {"index.html", "images", "notes.txt"},
     .list = {.multipleSelection = true}},
    {.kind = ControlKind::PushButton,
     .name = "RemoveButton",
     .caption = "Remove",
     .bounds = {420, 220, 150, 20},
     .enabled = false},
};

inline const WindowSettings kListSettings = {.title = "Lists", .width = 580, .height = 250};

class ListWindow : public Window {
 public:
  ListWindow() : Window(kListSettings, kListLayout) {
    Log.Change = [this] { Note("Log_Change"); };
    Log.DoubleClick = [this] { Note("Log_DoubleClick"); };
    Log.HeaderPressed = [this](int column) {
      Note("Log_HeaderPressed " + std::to_string(column));
      return refuseHeaderPress;
    };
    Log.SortColumn = [this](int column) {
      Note("Log_SortColumn " + std::to_string(column));
      return refuseSort;
    };
    Names.Change = [this] { Note("Names_Change"); };
    Names.EnableWhileSelected(RemoveButton);
  }

  ListBox& Log = Find<ListBox>("Log");
  ListBox& Names = Find<ListBox>("Names");
  PushButton& RemoveButton = Find<PushButton>("RemoveButton");

  std::vector<std::string> events;
  bool refuseHeaderPress = false;
  bool refuseSort = false;

 private:
  void Note(const std::string& event) { events.push_back(event); }
};

}  // namespace ListTest
