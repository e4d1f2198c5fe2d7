/*
 * Sets up a tree view as a flat, non-editable list that selects whole rows, and recomputes column
 * widths from the width text whenever that text is set or the view is resized. A scroll position
 * is kept as a pending top row until Qt has laid out the rows and the model has announced all of
 * them. rowsInserted, rowsAboutToBeRemoved and reset clear laidOut_; doItemsLayout sets it and
 * applies the pending row. Drags and double clicks are handed out through the two callbacks.
 */
#include "platform/ui/ListBoxView.h"

#include "platform/ui/ColumnWidths.h"
#include "platform/ui/ListBoxModel.h"

#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>

namespace Platform {

ListBoxView::ListBoxView(QWidget* parent) : QTreeView(parent) {
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setUniformRowHeights(true);
  setAllColumnsShowFocus(true);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Scrolling by item makes the scroll bar value a row index, which TopRow and SetTopRow rely on.
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  // Qt's own sorting stays off; the list is reordered only through the model.
  setSortingEnabled(false);
  header()->setStretchLastSection(false);
  header()->setMinimumSectionSize(1);
  header()->setSectionsMovable(false);
  header()->setSectionsClickable(true);
  header()->setSectionResizeMode(QHeaderView::Interactive);
}

void ListBoxView::SetRows(ListBoxModel* rows) {
  rows_ = rows;
  setModel(rows);
}

void ListBoxView::SetColumnWidths(std::string widths) {
  columnWidths_ = std::move(widths);
  ApplyColumnWidths();
}

void ListBoxView::ApplyColumnWidths() {
  if (model() == nullptr) return;
  // Widths are recomputed against the viewport's current width each time they are applied.
  const std::vector<int> widths = ColumnWidthsInPixels(columnWidths_, model()->columnCount(), viewport()->width());
  for (size_t column = 0; column < widths.size(); ++column) {
    header()->resizeSection(static_cast<int>(column), widths[column]);
  }
}

void ListBoxView::resizeEvent(QResizeEvent* event) {
  QTreeView::resizeEvent(event);
  ApplyColumnWidths();
}

// Setting the position after every added row must not lay the rows out
// each time: while rows are to be announced or laid out, it is kept for
// the layout that follows.
void ListBoxView::SetTopRow(int row) {
  pendingTopRow_ = std::max(0, row);
  // When the layout is current, the row applies now if every row is announced; otherwise a delayed
  // layout is scheduled, and doItemsLayout applies the row then.
  if (laidOut_) {
    ApplyPendingTopRow();
  } else {
    scheduleDelayedItemsLayout();
  }
}

void ListBoxView::ApplyPendingTopRow() {
  // The row stays pending while the model still holds rows back, because the scroll bar range does
  // not include them yet. Setting row 500 with 300 rows announced would otherwise be clamped too
  // early.
  if (!pendingTopRow_ || !AllRowsAnnounced()) return;
  verticalScrollBar()->setValue(*pendingTopRow_);
  pendingTopRow_.reset();
}

bool ListBoxView::AllRowsAnnounced() const { return rows_->rowCount() == rows_->Rows(); }

int ListBoxView::TopRow() {
  // Held rows are announced and any pending layout is run first, so the scroll bar value takes
  // every row into account.
  rows_->AnnounceRows();
  executeDelayedItemsLayout();
  return verticalScrollBar()->value();
}

void ListBoxView::doItemsLayout() {
  QTreeView::doItemsLayout();
  laidOut_ = true;
  ApplyPendingTopRow();
}

void ListBoxView::reset() {
  // Any change to the rows makes the layout stale until the next doItemsLayout.
  laidOut_ = false;
  QTreeView::reset();
}

void ListBoxView::rowsInserted(const QModelIndex& parent, int start, int end) {
  laidOut_ = false;
  QTreeView::rowsInserted(parent, start, end);
}

void ListBoxView::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) {
  laidOut_ = false;
  QTreeView::rowsAboutToBeRemoved(parent, start, end);
}

void ListBoxView::startDrag(Qt::DropActions) {
  // Qt starts no drag of its own here; only DragStarted runs.
  if (DragStarted) DragStarted();
}

void ListBoxView::mouseDoubleClickEvent(QMouseEvent* event) {
  QTreeView::mouseDoubleClickEvent(event);
  // The callback runs after Qt's own handling of the double click.
  if (DoubleClicked) DoubleClicked();
}

}  // namespace Platform
