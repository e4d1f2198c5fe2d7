// The Qt view of a list box: a flat tree view over ListBoxModel with
// uniform row heights, so its layout costs one pass over the rows however
// many were added since the last one. Column widths follow the list's
// width; a scroll position set while rows are still being laid out is
// applied once they are.
#pragma once

#include <QTreeView>
#include <functional>
#include <optional>
#include <string>

namespace Platform {

class ListBoxView : public QTreeView {
 public:
  explicit ListBoxView(QWidget* parent);

  const std::string& ColumnWidths() const { return columnWidths_; }
  void SetColumnWidths(std::string widths);

  // The index of the top visible row.
  int TopRow();
  void SetTopRow(int row);

  void doItemsLayout() override;

  std::function<void()> DragStarted;
  std::function<void()> DoubleClicked;

 protected:
  void startDrag(Qt::DropActions supportedActions) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ApplyColumnWidths();

  std::string columnWidths_;
  std::optional<int> pendingTopRow_;
};

}  // namespace Platform
