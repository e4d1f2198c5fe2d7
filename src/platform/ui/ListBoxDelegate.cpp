/*
 * Paints list box cells with one sideways pixel offset per column. A column whose offset is zero
 * is painted by Qt's standard delegate. Any other column has the style draw its background,
 * selection and focus with the text removed, then the text drawn again, shifted by the offset.
 * Offsets start at zero; a column outside the range reads as zero, and setting it does nothing.
 */
#include "platform/ui/ListBoxDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace Platform {

// At least one slot is kept, so even a column count of zero or less still gives column 0 an
// offset.
ListBoxDelegate::ListBoxDelegate(int columnCount, QObject* parent)
    : QStyledItemDelegate(parent), offsets_(static_cast<size_t>(std::max(1, columnCount)), 0) {}

int ListBoxDelegate::Offset(int column) const {
  return column >= 0 && column < static_cast<int>(offsets_.size()) ? offsets_[static_cast<size_t>(column)] : 0;
}

void ListBoxDelegate::SetOffset(int column, int pixels) {
  if (column >= 0 && column < static_cast<int>(offsets_.size())) offsets_[static_cast<size_t>(column)] = pixels;
}

void ListBoxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const int offset = Offset(index.column());
  if (offset == 0) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  QStyleOptionViewItem cell(option);
  initStyleOption(&cell, index);
  const QWidget* widget = cell.widget;
  QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
  const QString text = cell.text;
  // Clearing the text lets the style draw only the cell's background and selection, so the text
  // appears once, at its moved place.
  cell.text.clear();
  style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);

  QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, widget);
  textRect.translate(offset, 0);
  // The pen colour follows the same choice the style makes: the disabled colours first, then the
  // active or inactive window colours, with the highlighted-text colour on selected rows.
  const QPalette::ColorGroup group = !(cell.state & QStyle::State_Enabled) ? QPalette::Disabled
                                     : (cell.state & QStyle::State_Active) ? QPalette::Normal
                                                                           : QPalette::Inactive;
  const QPalette::ColorRole role = (cell.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
  painter->save();
  painter->setFont(cell.font);
  painter->setPen(cell.palette.color(group, role));
  // The text is inset by the style's focus frame margin plus one pixel on each side and elided to
  // that narrower width.
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
  const QRect inner = textRect.adjusted(margin, 0, -margin, 0);
  painter->drawText(inner, static_cast<int>(cell.displayAlignment),
                    QFontMetrics(cell.font).elidedText(text, cell.textElideMode, inner.width()));
  painter->restore();
}

}  // namespace Platform
