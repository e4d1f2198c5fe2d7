/*
 * Draws a spinning busy indicator. A private widget paints twelve spokes around its centre, and a
 * timer moves the darkest spoke on every 80 ms, but only while the widget is shown. ProgressWheel
 * just places that widget in the window's content.
 */
#include "platform/ui/ProgressWheel.h"

#include "platform/ui/Window.h"

#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace Platform {

namespace {

class Wheel : public QWidget {
 public:
  explicit Wheel(QWidget* parent) : QWidget(parent) {
    timer_.setInterval(80);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] {
      // Steps wrap from 11 back to 0, so the darkest spoke goes round once every 12 ticks, 960 ms.
      step_ = (step_ + 1) % kSpokes;
      update();
    });
  }

 protected:
  // The timer runs only while the widget is shown, so a hidden wheel does not repaint.
  void showEvent(QShowEvent*) override { timer_.start(); }
  void hideEvent(QHideEvent*) override { timer_.stop(); }

  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = std::min(width(), height()) / 2.0;
    painter.translate(width() / 2.0, height() / 2.0);
    QPen pen(palette().color(QPalette::WindowText));
    // The pen grows with the wheel but never below 1.5; spokes run from 45% to 90% of the radius.
    pen.setWidthF(std::max(1.5, radius / 4.0));
    pen.setCapStyle(Qt::RoundCap);
    for (int spoke = 0; spoke < kSpokes; ++spoke) {
      // The spoke at the current step is darkest; the ones behind it fade.
      QColor color = pen.color();
      // How many steps this spoke lags the current one; e.g. step 2, spoke 5 gives (2 - 5 + 12) %
      // 12 = 9.
      const int behind = (step_ - spoke + kSpokes) % kSpokes;
      // Alpha falls linearly from 1 at 0 behind to 0.15 at 11 behind.
      color.setAlphaF(1.0 - 0.85 * behind / (kSpokes - 1.0));
      pen.setColor(color);
      painter.setPen(pen);
      painter.drawLine(QPointF(0, -radius * 0.45), QPointF(0, -radius * 0.9));
      painter.rotate(360.0 / kSpokes);
    }
  }

 private:
  static constexpr int kSpokes = 12;
  QTimer timer_;
  int step_ = 0;
};

}  // namespace

ProgressWheel::ProgressWheel(Window& window, const ControlSpec& controlSpec)
    : Control(window, controlSpec, new Wheel(window.QtContent())) {}

}  // namespace Platform
