/*
 * Prints a multi-line field's text from a private copy of its document. The constructor lays the
 * copy out at the print width and records every shown line's top and bottom. Each DrawBlock call
 * then paints the lines from next_ onward that fit the given height, clipped to them, and advances
 * next_ until AtEnd.
 */
#include "platform/ui/StyledTextPrinter.h"

#include "platform/ui/EditField.h"
#include "platform/ui/PrintJob.h"
#include "platform/ui/ShownLines.h"

#include <QFontInfo>
#include <QTextEdit>
#include <stdexcept>

namespace Platform {

StyledTextPrinter::StyledTextPrinter(const EditField& field, PrintJob& job, int width) : job_(job) {
  if (!field.QtArea()) throw std::logic_error("printing the single-line field " + field.Name());
  const QTextEdit& area = *field.QtArea();
  // A clone, owned by document_, so layout changes for print never touch the field.
  document_.reset(area.document()->clone());
  // Sizes on screen are pixels and on paper points, so the printed text
  // keeps its proportions to the page as the field's to the window.
  QFont font = document_->defaultFont();
  if (font.pixelSize() <= 0) font.setPixelSize(QFontInfo(font).pixelSize());
  document_->setDefaultFont(font);
  // With no margin, the first line's top is 0 and lands exactly at the caller's (x, y).
  document_->setDocumentMargin(0);
  QTextOption option = document_->defaultTextOption();
  // Breaks a word longer than the width instead of letting it run past the edge.
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  document_->setDefaultTextOption(option);
  document_->setTextWidth(width);
  textColor_ = area.palette().text().color();
  VisitShownLines(*document_, [this](int, qreal top, qreal bottom) {
    lines_.push_back({top, bottom});
    return false;
  });
}

StyledTextPrinter::~StyledTextPrinter() = default;

void StyledTextPrinter::DrawBlock(int x, int y, int height) {
  if (AtEnd()) return;
  const double top = lines_[next_].top;
  size_t last = next_;
  while (last + 1 < lines_.size() && lines_[last + 1].bottom - top <= height) ++last;
  // A single line taller than height is cut to height, and next_ still moves past it.
  const QRectF block(0, top, document_->textWidth(), std::min<double>(lines_[last].bottom - top, height));

  QPainter& painter = job_.Painter();
  painter.save();
  // Shifts the document so that the block's top lands at y.
  painter.translate(x, y - top);
  painter.setClipRect(block);
  QAbstractTextDocumentLayout::PaintContext context;
  context.clip = block;
  context.palette.setColor(QPalette::Text, textColor_);
  document_->documentLayout()->draw(&painter, context);
  painter.restore();
  next_ = last + 1;
}

}  // namespace Platform
