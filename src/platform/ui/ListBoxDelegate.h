// Draws a list box's cells, moving the text of a column by its alignment
// offset (negative: to the left) while the cell's background and selection
// stay where the cell is.
#pragma once

#include <QStyledItemDelegate>
#include <vector>

namespace Platform {

class ListBoxDelegate : public QStyledItemDelegate {
 public:
  ListBoxDelegate(int columnCount, QObject* parent);

  int Offset(int column) const;
  void SetOffset(int column, int pixels);

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  std::vector<int> offsets_;
};

}  // namespace Platform
