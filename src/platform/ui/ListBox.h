// A list box: rows of text cells in one or more columns, with an optional
// heading row. Rows and columns count from 0. Reading a cell of a row that
// does not exist gives an empty text; writing it or removing such a row does
// nothing.
//
// Change runs whenever the set of selected rows changes: by a click, from
// code, or when a selected row is removed. Inserting rows or sorting keeps
// the same rows selected and runs nothing.
//
// A click on a column heading asks HeaderPressed, then SortColumn; either
// returning true leaves rows, sort column and heading as they were.
// Otherwise the list sorts by that column in its sort direction, turned
// round when the column was already the sort column.
#pragma once

#include "platform/ui/Control.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QPoint;

namespace Platform {

class ListBoxDelegate;
class ListBoxModel;
class ListBoxView;
class MenuItem;

class ListBox : public Control {
 public:
  // What a dragged row carries: plain text, CR between lines.
  struct DragItem {
    std::string text;
  };
  enum class SortDirection { Ascending, Descending };

  ListBox(Window& window, const ControlSpec& controlSpec);

  // Columns and headings.
  int ColumnCount() const;
  const std::string& ColumnWidths() const;
  void SetColumnWidths(const std::string& widths);  // as ListBoxOptions::columnWidths
  bool HasHeading() const;
  void SetHasHeading(bool hasHeading);
  std::string Heading(int column) const;
  void SetHeading(int column, const std::string& text);
  Alignment ColumnAlignment(int column) const;
  void SetColumnAlignment(int column, Alignment alignment);
  // Pixels the column's text is moved by; negative moves it left.
  int ColumnAlignmentOffset(int column) const;
  void SetColumnAlignmentOffset(int column, int pixels);

  // Sorting. The heading index is the column whose heading shows the sort
  // mark (-1: none); setting it sorts nothing.
  int HeadingIndex() const { return headingIndex_; }
  void SetHeadingIndex(int column);
  int SortedColumn() const { return sortedColumn_; }
  void SetSortedColumn(int column);  // -1: none; sorts nothing
  SortDirection ColumnSortDirection(int column) const;
  void SetColumnSortDirection(int column, SortDirection direction);
  // Sorts the rows by the sorted column in its direction, letter case
  // ignored, rows with equal texts keeping their order.
  void Sort();

  // Rows and cells.
  int ListCount() const;
  int LastIndex() const { return lastIndex_; }  // the row added or inserted last; -1 before any
  void AddRow(const std::string& text);         // text of the first cell
  void InsertRow(int row, const std::string& text);
  void RemoveRow(int row);
  void DeleteAllRows();
  // A cell's text, as the list holds it until it is changed.
  const std::string& List(int row) const { return Cell(row, 0); }
  const std::string& Cell(int row, int column) const;
  void SetCell(int row, int column, const std::string& text);
  bool CellBold(int row, int column) const;
  void SetCellBold(int row, int column, bool bold);

  // Selection.
  bool MultipleSelection() const { return multipleSelection_; }
  int ListIndex() const;       // the first selected row, -1 for none
  void SetListIndex(int row);  // selects that row alone; -1 or a missing row: none
  int SelCount() const;
  bool Selected(int row) const;
  void SetSelected(int row, bool selected);  // in a single-selection list, selecting replaces
  // Keeps `control` enabled exactly while a row is selected.
  void EnableWhileSelected(Control& control);

  // The index of the top visible row; setting it is clamped to the rows
  // there are (a large number shows the end).
  int ScrollPosition() const;
  void SetScrollPosition(int row);

  // Runs DragRow for `row` and gives the text it put on the drag; none when
  // no handler is bound or it refused the drag.
  std::optional<std::string> DraggedText(int row);

  std::function<void()> Change;
  std::function<void()> DoubleClick;
  std::function<bool(DragItem& drag, int row)> DragRow;  // true: the drag begins
  std::function<bool(int column)> HeaderPressed;         // true: no sort
  std::function<bool(int column)> SortColumn;            // true: no sort
  // Fills `base` with the menu's items; true shows it. New items are
  // enabled when appended with autoEnable, as the framework's new items are.
  std::function<bool(MenuItem& base, int x, int y)> ConstructContextualMenu;
  std::function<bool(MenuItem& hitItem)> ContextualMenuAction;

 private:
  void HeadingClicked(int column);
  void ShowSortMark();
  void SelectionChanged();
  void StartDrag();
  void ShowContextualMenu(const QPoint& at);
  // Runs `edit`, then Change when it removed a selected row.
  void EditRows(const std::function<void()>& edit, bool removesSelectedRows);

  ListBoxView* view_;
  ListBoxModel* model_;
  ListBoxDelegate* delegate_;
  bool multipleSelection_;
  bool editingRows_ = false;
  int lastIndex_ = -1;
  int headingIndex_ = -1;
  int sortedColumn_ = -1;
  std::vector<SortDirection> sortDirections_;
  std::vector<std::function<void()>> selectionWatchers_;
};

}  // namespace Platform
