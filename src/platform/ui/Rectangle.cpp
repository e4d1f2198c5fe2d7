/*
 * Draws a Rectangle control through a private Qt widget that reads the owner's optional fill and
 * border colours on every paint. The setters only store a colour and call Refresh.
 */
#include "platform/ui/Rectangle.h"

#include "platform/ui/Window.h"

#include <QPainter>
#include <QWidget>

namespace Platform {

class RectangleWidget : public QWidget {
 public:
  RectangleWidget(QWidget* parent, const Rectangle* owner) : QWidget(parent), owner_(owner) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    if (owner_->fill_) painter.fillRect(rect(), QColor(owner_->fill_->red, owner_->fill_->green, owner_->fill_->blue));
    if (owner_->border_) {
      painter.setPen(QColor(owner_->border_->red, owner_->border_->green, owner_->border_->blue));
      // With a one-pixel pen, drawing the full rect would put the right and bottom edges one pixel
      // outside the widget. For example, a 10×5 widget gets its border from (0,0) to (9,4).
      painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
  }

 private:
  const Rectangle* owner_;
};

Rectangle::Rectangle(Window& window, const ControlSpec& controlSpec)
    : Control(window, controlSpec, new RectangleWidget(window.QtContent(), this)),
      fill_(controlSpec.backColor),
      border_(controlSpec.borderColor) {}

void Rectangle::SetFillColor(std::optional<Color> color) {
  fill_ = color;
  Refresh();
}

void Rectangle::SetBorderColor(std::optional<Color> color) {
  border_ = color;
  Refresh();
}

}  // namespace Platform
