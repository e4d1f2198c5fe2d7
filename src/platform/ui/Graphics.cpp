/*
 * Wraps a QPainter for a canvas's Paint handler. The fore color is the painter's pen and is used
 * for lines, outlines, text and fills; the text size is the font's pixel size.
 */
#include "platform/ui/Graphics.h"

#include "platform/ui/QtText.h"

#include <QFontMetrics>
#include <QPainter>

namespace Platform {

Graphics::Graphics(QPainter& painter, int width, int height) : painter_(painter), width_(width), height_(height) {}

void Graphics::SetForeColor(const Color& color) { painter_.setPen(QColor(color.red, color.green, color.blue)); }

void Graphics::SetTextSize(int size) {
  QFont font = painter_.font();
  font.setPixelSize(size);
  painter_.setFont(font);
}

void Graphics::DrawPicture(const Picture& picture, int x, int y) { painter_.drawImage(QPoint(x, y), picture.Image()); }

void Graphics::DrawLine(int x1, int y1, int x2, int y2) { painter_.drawLine(x1, y1, x2, y2); }

void Graphics::DrawRect(int x, int y, int width, int height) {
  // Saving and restoring puts the painter's brush back as it was for later drawing.
  painter_.save();
  painter_.setBrush(Qt::NoBrush);
  // With a one-pixel pen Qt's outline is one pixel wider and taller than the size given, so 1 is
  // taken off: width 10 at x 0 covers pixels 0 through 9.
  painter_.drawRect(x, y, width - 1, height - 1);
  painter_.restore();
}

void Graphics::FillRect(int x, int y, int width, int height) {
  // Fills in the pen's color, the one SetForeColor set.
  painter_.fillRect(x, y, width, height, painter_.pen().color());
}

void Graphics::DrawString(const std::string& text, int x, int y) { painter_.drawText(x, y, ToQt(text)); }

int Graphics::StringWidth(const std::string& text) const {
  return QFontMetrics(painter_.font()).horizontalAdvance(ToQt(text));
}

}  // namespace Platform
