// The rows of a list box, kept as the framework's byte strings. A model of
// its own, rather than an item widget, so that appending one row costs a
// constant. A view lays out and repaints all its rows whenever it learns of
// new ones, so a long list tells its views of rows appended at the end at
// most once per `kAnnounceInterval`, all those added meanwhile together:
// a run that adds a row and yields to the event loop for every file then
// costs the same per row at 100,000 rows as at 100. Until then the rows
// are there for every reader of the list but not yet for views.
// Reading a cell of a row that does not exist gives an empty text; writing
// it does nothing.
#pragma once

#include "platform/ui/Appearance.h"

#include <QAbstractTableModel>
#include <QTimer>
#include <chrono>
#include <string>
#include <vector>

namespace Platform {

class ListBoxModel : public QAbstractTableModel {
 public:
  // Lists shorter than this tell their views of every row at once: laying
  // them out costs too little to matter.
  static constexpr int kRowsAnnouncedAtOnce = 100;
  static constexpr std::chrono::milliseconds kAnnounceInterval{100};

  ListBoxModel(int columnCount, QObject* parent);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  int Rows() const { return static_cast<int>(rows_.size()); }
  int Columns() const { return columnCount_; }
  bool HasRow(int row) const { return row >= 0 && row < Rows(); }
  bool HasCell(int row, int column) const { return HasRow(row) && column >= 0 && column < columnCount_; }

  // `row` is clamped to the rows there are, so a row past the end is appended.
  int InsertRow(int row, std::string firstCell);
  // Tells views now of every row they have not been told of yet.
  void AnnounceRows();
  void RemoveRow(int row);
  void RemoveAllRows();

  const std::string& Cell(int row, int column) const;
  void SetCell(int row, int column, std::string text);
  bool CellBold(int row, int column) const;
  void SetCellBold(int row, int column, bool bold);

  const std::string& Heading(int column) const;
  void SetHeading(int column, std::string text);
  Alignment ColumnAlignment(int column) const;
  void SetColumnAlignment(int column, Alignment alignment);

  // A stable sort by the column's text, letter case ignored. Selected rows
  // stay selected, wherever they move.
  void SortRows(int column, bool ascending);

 private:
  struct Row {
    std::vector<std::string> cells;
    std::vector<bool> bold;  // empty while no cell of the row is bold
  };

  bool HasColumn(int column) const { return column >= 0 && column < columnCount_; }
  void CellChanged(int row, int column, int role);
  void RowsAppended();

  int columnCount_;
  std::vector<Row> rows_;
  int announcedRows_ = 0;  // rows_[0, announcedRows_) are the rows views know
  QTimer announceTimer_;   // runs while announcing appended rows must wait
  std::vector<std::string> headings_;
  std::vector<Alignment> alignments_;
};

}  // namespace Platform
