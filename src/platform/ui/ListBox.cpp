/*
 * Builds a list box from a ListBoxView, a ListBoxModel that holds rows, cells and headings, and a
 * ListBoxDelegate for column offsets, and maps the framework's list calls onto Qt's selection
 * model and header. The list keeps its own sorting state (the sorted column, the heading index and
 * a direction per column) and shows it through the header's sort mark. Row edits run through
 * EditRows, which mutes Qt's selection signal while they run. Every selection report, Qt's or the
 * list's, goes through SelectionChanged to the enable watchers and then to Change.
 */
#include "platform/ui/ListBox.h"

#include "platform/ui/ListBoxDelegate.h"
#include "platform/ui/ListBoxModel.h"
#include "platform/ui/ListBoxView.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Window.h"

#include <QDrag>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QStringList>
#include <algorithm>
#include <map>

namespace Platform {

namespace {

using ActionItems = std::map<QAction*, MenuItem*>;

// Walks the menu items depth-first: hidden items are skipped, separators stay separators, items
// with children become submenus, and each leaf action is mapped back to its MenuItem so that the
// chosen action can be found later.
void FillContextualMenu(QMenu& menu, MenuItem& items, ActionItems& actions) {
  for (int index = 0; index < items.Count(); ++index) {
    MenuItem& item = items.Item(index);
    if (!item.Visible()) continue;
    if (item.IsSeparator()) {
      menu.addSeparator();
    } else if (item.Count() > 0) {
      FillContextualMenu(*menu.addMenu(ToQt(item.Caption())), item, actions);
    } else {
      QAction* action = menu.addAction(ToQt(item.Caption()));
      action->setEnabled(item.Enabled());
      actions[action] = &item;
    }
  }
}

}  // namespace

ListBox::ListBox(Window& window, const ControlSpec& controlSpec)
    : Control(window, controlSpec, new ListBoxView(window.QtContent())),
      view_(static_cast<ListBoxView*>(QtWidget())),
      model_(new ListBoxModel(controlSpec.list.columnCount, view_)),
      delegate_(new ListBoxDelegate(model_->Columns(), view_)),
      multipleSelection_(controlSpec.list.multipleSelection),
      sortDirections_(static_cast<size_t>(model_->Columns()), SortDirection::Ascending) {
  view_->SetRows(model_);
  view_->setItemDelegate(delegate_);
  // Extended selection lets shift and control clicks pick several rows.
  view_->setSelectionMode(multipleSelection_ ? QAbstractItemView::ExtendedSelection
                                             : QAbstractItemView::SingleSelection);
  const Qt::ScrollBarPolicy always = Qt::ScrollBarAlwaysOn;
  view_->setVerticalScrollBarPolicy(controlSpec.list.scrollBarsAlwaysShown ? always : Qt::ScrollBarAsNeeded);
  // Without the always-shown option there is never a horizontal scroll bar.
  view_->setHorizontalScrollBarPolicy(controlSpec.list.scrollBarsAlwaysShown ? always : Qt::ScrollBarAlwaysOff);
  if (controlSpec.list.dragRows) {
    view_->setDragEnabled(true);
    view_->setDragDropMode(QAbstractItemView::DragOnly);
  }
  // With the custom policy Qt emits customContextMenuRequested instead of showing a menu itself,
  // so ShowContextualMenu builds the menu.
  view_->setContextMenuPolicy(Qt::CustomContextMenu);
  WatchMouseOf(view_->viewport());

  for (size_t column = 0; column < controlSpec.list.headings.size(); ++column) {
    model_->SetHeading(static_cast<int>(column), controlSpec.list.headings[column]);
  }
  SetHasHeading(!controlSpec.list.headings.empty());
  for (const std::string& row : controlSpec.rows) {
    // Each initial row is split on tabs: "a\tb" adds a row "a" and then sets cell 1 of that row to
    // "b"; lastIndex_ is the row that InsertRow reported.
    const QStringList cells = QString::fromStdString(row).split(QLatin1Char('\t'));
    AddRow(cells.front().toStdString());
    for (int column = 1; column < cells.size(); ++column) SetCell(lastIndex_, column, cells[column].toStdString());
  }
  view_->SetColumnWidths(controlSpec.list.columnWidths);
  ShowSortMark();

  QObject::connect(view_->header(), &QHeaderView::sectionClicked, this, [this](int column) { HeadingClicked(column); });
  QObject::connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    // Selection changes caused by EditRows are muted here, because EditRows reports them itself.
    if (!editingRows_) SelectionChanged();
  });
  QObject::connect(view_, &QWidget::customContextMenuRequested, this,
                   [this](const QPoint& at) { ShowContextualMenu(at); });
  view_->DragStarted = [this] { StartDrag(); };
  view_->DoubleClicked = [this] {
    if (DoubleClick) DoubleClick();
  };
}

int ListBox::ColumnCount() const { return model_->Columns(); }

const std::string& ListBox::ColumnWidths() const { return view_->ColumnWidths(); }

void ListBox::SetColumnWidths(const std::string& widths) { view_->SetColumnWidths(widths); }

bool ListBox::HasHeading() const { return !view_->isHeaderHidden(); }

void ListBox::SetHasHeading(bool hasHeading) { view_->setHeaderHidden(!hasHeading); }

std::string ListBox::Heading(int column) const { return model_->Heading(column); }

void ListBox::SetHeading(int column, const std::string& text) { model_->SetHeading(column, text); }

Alignment ListBox::ColumnAlignment(int column) const { return model_->ColumnAlignment(column); }

void ListBox::SetColumnAlignment(int column, Alignment alignment) { model_->SetColumnAlignment(column, alignment); }

int ListBox::ColumnAlignmentOffset(int column) const { return delegate_->Offset(column); }

void ListBox::SetColumnAlignmentOffset(int column, int pixels) {
  delegate_->SetOffset(column, pixels);
  view_->viewport()->update();
}

void ListBox::SetHeadingIndex(int column) {
  // Any column out of range, such as -1, hides the sort mark.
  headingIndex_ = column >= 0 && column < ColumnCount() ? column : -1;
  ShowSortMark();
}

void ListBox::SetSortedColumn(int column) { sortedColumn_ = column >= 0 && column < ColumnCount() ? column : -1; }

ListBox::SortDirection ListBox::ColumnSortDirection(int column) const {
  // A column out of range reads as ascending.
  return column >= 0 && column < ColumnCount() ? sortDirections_[static_cast<size_t>(column)]
                                               : SortDirection::Ascending;
}

void ListBox::SetColumnSortDirection(int column, SortDirection direction) {
  if (column < 0 || column >= ColumnCount()) return;
  sortDirections_[static_cast<size_t>(column)] = direction;
  ShowSortMark();
}

void ListBox::Sort() {
  if (sortedColumn_ < 0) return;
  model_->SortRows(sortedColumn_, ColumnSortDirection(sortedColumn_) == SortDirection::Ascending);
  // The sort mark moves to the column just sorted.
  headingIndex_ = sortedColumn_;
  ShowSortMark();
}

void ListBox::HeadingClicked(int column) {
  // Qt has already moved its own sort mark; the list's state decides it.
  ShowSortMark();
  // A HeaderPressed handler that returns true takes the click, and nothing is sorted.
  if (HeaderPressed && HeaderPressed(column)) return;
  SortDirection direction = ColumnSortDirection(column);
  // Clicking the column already sorted flips its direction; any other column sorts in the
  // direction it has stored, ascending unless one was set.
  if (column == sortedColumn_) {
    direction = direction == SortDirection::Ascending ? SortDirection::Descending : SortDirection::Ascending;
  }
  // A SortColumn handler that returns true stops the sort before the new direction is stored.
  if (SortColumn && SortColumn(column)) return;
  sortDirections_[static_cast<size_t>(column)] = direction;
  sortedColumn_ = column;
  Sort();
}

void ListBox::ShowSortMark() {
  QHeaderView* header = view_->header();
  // With headingIndex_ at -1 the mark is hidden.
  header->setSortIndicatorShown(headingIndex_ >= 0);
  header->setSortIndicator(headingIndex_, ColumnSortDirection(headingIndex_) == SortDirection::Ascending
                                              ? Qt::AscendingOrder
                                              : Qt::DescendingOrder);
}

int ListBox::ListCount() const { return model_->Rows(); }

void ListBox::AddRow(const std::string& text) { InsertRow(ListCount(), text); }

void ListBox::InsertRow(int row, const std::string& text) {
  // An insert removes no selected row, so no change is reported.
  EditRows([&] { lastIndex_ = model_->InsertRow(row, text); }, false);
}

void ListBox::RemoveRow(int row) {
  if (!model_->HasRow(row)) return;
  // Qt would select a neighbour of a removed current row in a single-selection
  // list; the framework leaves no row selected.
  if (view_->currentIndex().row() == row) view_->selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
  EditRows([&] { model_->RemoveRow(row); }, Selected(row));
}

void ListBox::DeleteAllRows() {
  // A change is reported only when some row was selected.
  EditRows([&] { model_->RemoveAllRows(); }, view_->selectionModel()->hasSelection());
}

// Qt reports the selection a removal takes away in some cases and not in
// others (a reset); the list reports it itself, once.
void ListBox::EditRows(const std::function<void()>& edit, bool removesSelectedRows) {
  // editingRows_ mutes the selectionChanged connection while edit runs, so the report below is the
  // only one.
  editingRows_ = true;
  edit();
  editingRows_ = false;
  if (removesSelectedRows) SelectionChanged();
}

const std::string& ListBox::Cell(int row, int column) const { return model_->Cell(row, column); }

void ListBox::SetCell(int row, int column, const std::string& text) { model_->SetCell(row, column, text); }

bool ListBox::CellBold(int row, int column) const { return model_->CellBold(row, column); }

void ListBox::SetCellBold(int row, int column, bool bold) { model_->SetCellBold(row, column, bold); }

int ListBox::ListIndex() const {
  // Returns the lowest selected row: ranges that start at rows 5 and 2 give 2, and no selection
  // gives -1.
  int first = -1;
  for (const QItemSelectionRange& range : view_->selectionModel()->selection()) {
    if (first < 0 || range.top() < first) first = range.top();
  }
  return first;
}

void ListBox::SetListIndex(int row) {
  model_->AnnounceRows();
  QItemSelectionModel* selection = view_->selectionModel();
  // A row that is not there, such as -1, clears the selection.
  if (!model_->HasRow(row)) {
    selection->clearSelection();
    return;
  }
  // ClearAndSelect with Rows makes this row the only selected one and also the current one.
  selection->setCurrentIndex(model_->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

int ListBox::SelCount() const { return static_cast<int>(view_->selectionModel()->selectedRows().size()); }

bool ListBox::Selected(int row) const { return model_->HasRow(row) && view_->selectionModel()->isRowSelected(row); }

void ListBox::SetSelected(int row, bool selected) {
  if (!model_->HasRow(row)) return;
  // A single-selection list replaces its selection instead of adding to it.
  if (selected && !multipleSelection_) {
    SetListIndex(row);
    return;
  }
  model_->AnnounceRows();
  const QModelIndex first = model_->index(row, 0);
  const auto command = selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect;
  view_->selectionModel()->select(first, command | QItemSelectionModel::Rows);
}

void ListBox::EnableWhileSelected(Control& control) {
  // The QPointer becomes null when the control is deleted, so a watcher for a deleted control does
  // nothing.
  QPointer<Control> target(&control);
  auto follow = [this, target] {
    if (target) target->SetEnabled(view_->selectionModel()->hasSelection());
  };
  // The control is set at once, and then again on each SelectionChanged.
  follow();
  selectionWatchers_.push_back(follow);
}

void ListBox::SelectionChanged() {
  for (const auto& watcher : selectionWatchers_) watcher();
  if (Change) Change();
}

int ListBox::ScrollPosition() const { return view_->TopRow(); }

void ListBox::SetScrollPosition(int row) { view_->SetTopRow(row); }

std::optional<std::string> ListBox::DraggedText(int row) {
  if (!DragRow) return std::nullopt;
  DragItem drag;
  // Without a DragRow handler, or when the handler returns false, the row is not dragged.
  if (!DragRow(drag, row)) return std::nullopt;
  return drag.text;
}

void ListBox::StartDrag() {
  // The dragged row is the current row.
  const std::optional<std::string> text = DraggedText(view_->currentIndex().row());
  if (!text) return;
  auto* data = new QMimeData;
  data->setText(ToQt(*text));
  auto* drag = new QDrag(view_);
  drag->setMimeData(data);
  // exec runs the drag to its end, and only a copy is offered.
  drag->exec(Qt::CopyAction);
}

void ListBox::ShowContextualMenu(const QPoint& at) {
  if (!ConstructContextualMenu) return;
  // A root item collects the handler's menu; a false answer or an empty menu shows nothing.
  MenuItem base({}, {}, {}, true);
  // The handler gets the point in the view's coordinates, and the menu opens at the same point on
  // the screen.
  const QPoint inControl = view_->viewport()->mapTo(view_, at);
  if (!ConstructContextualMenu(base, inControl.x(), inControl.y()) || base.Count() == 0) return;
  QMenu menu(view_);
  ActionItems actions;
  FillContextualMenu(menu, base, actions);
  QAction* chosen = menu.exec(view_->viewport()->mapToGlobal(at));
  // A cancelled menu returns no action, which the map does not hold, so no handler runs.
  const auto hit = actions.find(chosen);
  if (hit != actions.end() && ContextualMenuAction) ContextualMenuAction(*hit->second);
}

}  // namespace Platform
