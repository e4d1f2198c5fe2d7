/*
 * Gives Canvas a widget whose paint events hand the owner's Paint handler a Graphics over the
 * widget's own painter and size.
 */
#include "platform/ui/Canvas.h"

#include "platform/ui/Window.h"

#include <QPainter>
#include <QWidget>

namespace Platform {

namespace {

class CanvasWidget : public QWidget {
 public:
  CanvasWidget(QWidget* parent, const Canvas* owner) : QWidget(parent), owner_(owner) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!owner_->Paint) return;
    QPainter painter(this);
    // The painter starts with the widget's font, so the text style set on the control reaches what
    // Paint draws.
    painter.setFont(font());
    Graphics graphics(painter, width(), height());
    owner_->Paint(graphics);
  }

 private:
  const Canvas* owner_;
};

}  // namespace

Canvas::Canvas(Window& window, const ControlSpec& controlSpec)
    : Control(window, controlSpec, new CanvasWidget(window.QtContent(), this)) {}

}  // namespace Platform
