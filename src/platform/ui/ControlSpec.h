// One row of a window's layout table: everything a window needs to create a
// control and give it its initial state in one step. Windows declare their
// controls as an array of these, in creation order, which is also the order
// in which they are listed, opened and stacked (later rows lie above).
#pragma once

#include "platform/ui/Appearance.h"

#include <optional>
#include <string>
#include <vector>

namespace Platform {

enum class ControlKind {
  PushButton,
  CheckBox,
  RadioButton,
  StaticText,
  EditField,
  PopupMenu,
  Slider,
  ProgressBar,
  ProgressWheel,
  TabPanel,
  PagePanel,
  GroupBox,
  Separator,
  Rectangle,
  Canvas,
  ListBox,
};

// The edges whose distance to the same edge of the window stays fixed when
// the window is resized. A control locked to two opposite edges stretches.
enum Anchor : unsigned { LockLeft = 1, LockTop = 2, LockRight = 4, LockBottom = 8 };
using Anchors = unsigned;

// Window-relative pixels, measured from the top-left corner of the content
// area, also for a control that lies inside another one.
struct Bounds {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const Bounds&, const Bounds&) = default;
};

struct EditFieldOptions {
  bool multiLine = false;
  bool styled = false;  // multi-line fields: pasted text keeps its styles
  bool readOnly = false;
  bool border = true;
  bool verticalScrollBar = false;  // multi-line fields only
  bool horizontalScrollBar = false;
  bool acceptTabs = false;
  int maxLength = 0;   // 0: no limit
  std::string mask{};  // "#" stands for one digit, any other character for itself
  bool password = false;
};

struct ListBoxOptions {
  int columnCount = 1;
  // Per column, comma-separated: pixels ("80"), a share of the list's width
  // ("14%") or a part of what is left ("*", "2*"); columns not named share
  // what is left. Empty: equal shares.
  std::string columnWidths{};
  std::vector<std::string> headings{};  // empty: no heading row
  bool multipleSelection = false;       // extended, with Ctrl and Shift
  bool dragRows = false;                // rows can be dragged out as text (DragRow)
  // Both scroll bars always shown; otherwise a vertical one only when the
  // rows do not fit and no horizontal one.
  bool scrollBarsAlwaysShown = false;
};

struct ControlSpec {
  ControlKind kind = ControlKind::StaticText;
  std::string name{};
  std::string caption{};  // caption or initial text, CR between lines
  Bounds bounds{};
  Anchors anchors = LockLeft | LockTop;
  std::string parent{};  // the control it lies in, shown and hidden with; empty: the window
  int page = 0;          // the tab or page of `parent` when that is a tab or page panel
  TextStyle text{};
  bool visible = true;
  bool enabled = true;
  // On (1) or off for check boxes and radio buttons, the selected row of a
  // popup menu (none: -1), the value of a slider or progress bar, the tab or
  // page shown by a panel.
  std::optional<int> value{};
  // Popup rows, tab captions, one entry per page of a page panel, list box
  // rows (cells separated by TAB).
  std::vector<std::string> rows{};
  int minimum = 0;
  int maximum = 100;  // progress bar: 0 shows an indeterminate bar
  int lineStep = 1;
  int pageStep = 10;
  std::string helpTag{};
  bool defaultButton = false;  // Return presses it
  bool cancelButton = false;   // Escape presses it
  EditFieldOptions edit{};
  ListBoxOptions list{};
  std::optional<Color> backColor{};  // edit field background, rectangle fill
  std::optional<Color> borderColor{};
  bool multiLine = false;  // static text
  bool takesFocus = true;
};

}  // namespace Platform
