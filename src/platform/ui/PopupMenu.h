// A popup menu of text rows. ListIndex is the selected row, -1 for none;
// its Change runs whenever the selected row changes, also from code.
// Adding or removing rows keeps the selected row selected; removing that
// row leaves none selected.
#pragma once

#include "platform/ui/Control.h"

#include <functional>

class QComboBox;

namespace Platform {

class PopupMenu : public Control {
 public:
  PopupMenu(Window& window, const ControlSpec& controlSpec);

  int ListCount() const;
  std::string List(int row) const;  // empty for a row that does not exist
  void AddRow(const std::string& text);
  void InsertRow(int row, const std::string& text);
  void RemoveRow(int row);
  void DeleteAllRows();
  int ListIndex() const;
  void SetListIndex(int index);  // out of range: -1
  std::string Text() const;      // the selected row's text

  std::function<void()> Change;

 private:
  void EditRows(const std::function<void()>& edit, int selectionAfter, bool selectedRowGone);

  QComboBox* box_;
};

}  // namespace Platform
