/*
 * Holds a list box's rows as byte strings with optional per-cell bold flags, plus per-column
 * headings and alignments, and serves them to Qt views as a flat table. rowCount reports only
 * announcedRows_, so rows appended at the end are held back until RowsAppended or AnnounceRows
 * tells views of the whole tail in one insert. Inserting before the announced end, removing known
 * rows, editing known cells and sorting notify views at once. Edits to rows views do not know yet
 * emit nothing, because views read those rows when they are announced.
 */
#include "platform/ui/ListBoxModel.h"

#include "platform/text/Strings.h"
#include "platform/ui/QtText.h"

#include <QFont>
#include <algorithm>
#include <numeric>

namespace Platform {

namespace {

// Missing cells and headings return this by reference, so it has to outlive every caller's use; a
// namespace-level string does.
const std::string kNoText;

// Cells are always vertically centred, and Default aligns left like Left.
Qt::Alignment ToQtColumnAlignment(Alignment alignment) {
  switch (alignment) {
    case Alignment::Center:
      return Qt::AlignHCenter | Qt::AlignVCenter;
    case Alignment::Right:
      return Qt::AlignRight | Qt::AlignVCenter;
    case Alignment::Default:
    case Alignment::Left:
      break;
  }
  return Qt::AlignLeft | Qt::AlignVCenter;
}

// Only the weight is set, so the view's own font (its text size) fills in the rest.
QFont BoldOnly() {
  QFont font;
  font.setBold(true);
  return font;
}

}  // namespace

ListBoxModel::ListBoxModel(int columnCount, QObject* parent)
    : QAbstractTableModel(parent),
      columnCount_(std::max(1, columnCount)),
      headings_(static_cast<size_t>(columnCount_)),
      alignments_(static_cast<size_t>(columnCount_), Alignment::Default) {
  announceTimer_.setSingleShot(true);
  announceTimer_.setInterval(kAnnounceInterval);
  QObject::connect(&announceTimer_, &QTimer::timeout, this, [this] { RowsAppended(); });
}

int ListBoxModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : announcedRows_; }

int ListBoxModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columnCount_; }

// Only display text, font and alignment are served; a cell that is not bold gets no font, so the
// view's own font applies.
QVariant ListBoxModel::data(const QModelIndex& index, int role) const {
  if (!HasCell(index.row(), index.column())) return {};
  switch (role) {
    case Qt::DisplayRole:
      return ToQt(Cell(index.row(), index.column()));
    case Qt::FontRole:
      if (CellBold(index.row(), index.column())) return BoldOnly();
      break;
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(ToQtColumnAlignment(ColumnAlignment(index.column())));
    default:
      break;
  }
  return {};
}

QVariant ListBoxModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || !HasColumn(section)) return {};
  if (role == Qt::DisplayRole) return ToQt(Heading(section));
  // Headings are left aligned whatever their column's alignment is.
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
  return {};
}

Qt::ItemFlags ListBoxModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  // Every valid cell can be selected and dragged, and none can be edited.
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

int ListBoxModel::InsertRow(int row, std::string firstCell) {
  // With 5 rows, InsertRow(9, …) places the row at 5 and returns 5. Every new row gets
  // columnCount_ cells, so any index HasCell accepts is valid.
  row = std::clamp(row, 0, Rows());
  Row added{std::vector<std::string>(static_cast<size_t>(columnCount_)), {}};
  added.cells[0] = std::move(firstCell);
  // A row at or after the announced end only lengthens the held-back tail. A row before it shifts
  // rows views already show, so they must be told now.
  if (row >= announcedRows_) {
    rows_.insert(rows_.begin() + row, std::move(added));
    RowsAppended();
    return row;
  }
  beginInsertRows({}, row, row);
  rows_.insert(rows_.begin() + row, std::move(added));
  ++announcedRows_;
  endInsertRows();
  return row;
}

// The first rows after a quiet interval are announced at once, so that a
// row added now and then shows without delay.
void ListBoxModel::RowsAppended() {
  // Once a long list has announced rows, appends wait while the timer runs; its timeout calls this
  // again and announces everything added meanwhile together. For example, with 150 rows known,
  // rows 150 to 179 added within one interval arrive as one insert.
  if (announcedRows_ >= kRowsAnnouncedAtOnce && announceTimer_.isActive()) return;
  if (announcedRows_ == Rows()) return;
  AnnounceRows();
  // The timer starts only when the list is long, so a list below kRowsAnnouncedAtOnce announces
  // each appended row as it comes.
  if (announcedRows_ >= kRowsAnnouncedAtOnce) announceTimer_.start();
}

void ListBoxModel::AnnounceRows() {
  if (announcedRows_ == Rows()) return;
  // One insert covers the whole tail: with 120 rows known and 150 held, views are told of rows 120
  // to 149 at once.
  beginInsertRows({}, announcedRows_, Rows() - 1);
  announcedRows_ = Rows();
  endInsertRows();
}

void ListBoxModel::RemoveRow(int row) {
  if (!HasRow(row)) return;
  // A row views do not know yet is erased without a signal, and announcedRows_ stays at most
  // Rows().
  if (row >= announcedRows_) {
    rows_.erase(rows_.begin() + row);
    return;
  }
  beginRemoveRows({}, row, row);
  rows_.erase(rows_.begin() + row);
  --announcedRows_;
  endRemoveRows();
}

void ListBoxModel::RemoveAllRows() {
  // The reset drops everything views knew; stopping the timer discards a delayed announcement that
  // is still waiting.
  beginResetModel();
  rows_.clear();
  announcedRows_ = 0;
  announceTimer_.stop();
  endResetModel();
}

const std::string& ListBoxModel::Cell(int row, int column) const {
  return HasCell(row, column) ? rows_[static_cast<size_t>(row)].cells[static_cast<size_t>(column)] : kNoText;
}

void ListBoxModel::SetCell(int row, int column, std::string text) {
  if (!HasCell(row, column)) return;
  rows_[static_cast<size_t>(row)].cells[static_cast<size_t>(column)] = std::move(text);
  CellChanged(row, column, Qt::DisplayRole);
}

bool ListBoxModel::CellBold(int row, int column) const {
  if (!HasCell(row, column)) return false;
  const std::vector<bool>& bold = rows_[static_cast<size_t>(row)].bold;
  // An empty bold vector means every cell of the row is plain, so rows that were never bold carry
  // no flags.
  return !bold.empty() && bold[static_cast<size_t>(column)];
}

void ListBoxModel::SetCellBold(int row, int column, bool bold) {
  if (!HasCell(row, column) || CellBold(row, column) == bold) return;
  std::vector<bool>& flags = rows_[static_cast<size_t>(row)].bold;
  // Flags are allocated at the first bold cell; afterwards the vector keeps columnCount_ entries
  // even if every cell is set plain again.
  if (flags.empty()) flags.resize(static_cast<size_t>(columnCount_));
  flags[static_cast<size_t>(column)] = bold;
  CellChanged(row, column, Qt::FontRole);
}

void ListBoxModel::CellChanged(int row, int column, int role) {
  // Rows past the announced end have no view index yet, and views read their current text when the
  // rows are announced.
  if (row >= announcedRows_) return;
  const QModelIndex cell = index(row, column);
  emit dataChanged(cell, cell, {role});
}

const std::string& ListBoxModel::Heading(int column) const {
  return HasColumn(column) ? headings_[static_cast<size_t>(column)] : kNoText;
}

void ListBoxModel::SetHeading(int column, std::string text) {
  if (!HasColumn(column)) return;
  headings_[static_cast<size_t>(column)] = std::move(text);
  emit headerDataChanged(Qt::Horizontal, column, column);
}

Alignment ListBoxModel::ColumnAlignment(int column) const {
  return HasColumn(column) ? alignments_[static_cast<size_t>(column)] : Alignment::Default;
}

void ListBoxModel::SetColumnAlignment(int column, Alignment alignment) {
  if (!HasColumn(column)) return;
  alignments_[static_cast<size_t>(column)] = alignment;
  // Every known row's alignment changed, but with no known rows there is no valid index range to
  // report.
  if (announcedRows_ > 0)
    emit dataChanged(index(0, column), index(announcedRows_ - 1, column), {Qt::TextAlignmentRole});
}

void ListBoxModel::SortRows(int column, bool ascending) {
  if (!HasColumn(column)) return;
  // Announcing first makes every row known to views, so the reorder below is a single layout
  // change over rows they all hold.
  AnnounceRows();
  const auto col = static_cast<size_t>(column);
  // Row numbers are sorted rather than rows, so the comparator reads texts in place and newRowOf
  // can map each old position to its new one. stable_sort keeps rows with equal texts in their
  // order in both directions.
  std::vector<int> order(rows_.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    const int compared = StrComp(rows_[static_cast<size_t>(a)].cells[col], rows_[static_cast<size_t>(b)].cells[col]);
    return ascending ? compared < 0 : compared > 0;
  });

  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  std::vector<Row> sorted;
  sorted.reserve(rows_.size());
  std::vector<int> newRowOf(rows_.size());
  // Texts b, a, c sorted ascending give order 1, 0, 2 and newRowOf 1, 0, 2, so old row 0 (b) moves
  // to row 1.
  for (size_t position = 0; position < order.size(); ++position) {
    newRowOf[static_cast<size_t>(order[position])] = static_cast<int>(position);
    sorted.push_back(std::move(rows_[static_cast<size_t>(order[position])]));
  }
  rows_ = std::move(sorted);
  // Persistent indexes, which hold the selection and the current row, are moved to their rows' new
  // places, so a selected row stays selected wherever it lands.
  const QModelIndexList before = persistentIndexList();
  QModelIndexList after;
  after.reserve(before.size());
  for (const QModelIndex& old : before) after.append(index(newRowOf[static_cast<size_t>(old.row())], old.column()));
  changePersistentIndexList(before, after);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

}  // namespace Platform
