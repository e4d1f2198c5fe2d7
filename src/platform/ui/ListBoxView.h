// The Qt view of a list box: a flat tree view over ListBoxModel with
// uniform row heights, so its layout costs one pass over the rows however
// many were added since the last one. Column widths follow the list's
// width; a scroll position set while rows are still to be laid out (or
// still to be announced by the model) is applied once they are.
#pragma once

#include <QTreeView>
#include <functional>
#include <optional>
#include <string>

namespace Platform {

class ListBoxModel;

class ListBoxView : public QTreeView {
 public:
  explicit ListBoxView(QWidget* parent);

  void SetRows(ListBoxModel* rows);

  const std::string& ColumnWidths() const { return columnWidths_; }
  void SetColumnWidths(std::string widths);

  // The index of the top visible row.
  int TopRow();
  void SetTopRow(int row);

  void doItemsLayout() override;
  void reset() override;

  std::function<void()> DragStarted;
  std::function<void()> DoubleClicked;

 protected:
  void startDrag(Qt::DropActions supportedActions) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void rowsInserted(const QModelIndex& parent, int start, int end) override;
  void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;

 private:
  void ApplyColumnWidths();
  bool AllRowsAnnounced() const;
  void ApplyPendingTopRow();

  ListBoxModel* rows_ = nullptr;
  std::string columnWidths_;
  std::optional<int> pendingTopRow_;
  // False from a change of the rows until Qt's layout of them, which Qt
  // has planned for the next pass of the event loop.
  bool laidOut_ = false;
};

}  // namespace Platform
