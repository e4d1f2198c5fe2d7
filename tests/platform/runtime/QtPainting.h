// Painting as Qt's raster engine paints a window: a fill of many rows is
// split over Qt's global thread pool, and the painter waits for its parts.
#pragma once

#include <QImage>
#include <QScrollBar>
#include <QThreadPool>

// Holds Qt's global pool to one thread while it lives, as on a machine
// with one processor.
class QtPoolOfOneThread {
 public:
  QtPoolOfOneThread() { QThreadPool::globalInstance()->setMaxThreadCount(1); }
  ~QtPoolOfOneThread() { QThreadPool::globalInstance()->setMaxThreadCount(threads_); }
  QtPoolOfOneThread(const QtPoolOfOneThread&) = delete;
  QtPoolOfOneThread& operator=(const QtPoolOfOneThread&) = delete;

 private:
  int threads_ = QThreadPool::globalInstance()->maxThreadCount();
};

// Paints a tall scroll bar, as a long list's is painted, into an image.
inline void PaintTallScrollBar() {
  QScrollBar bar(Qt::Vertical);
  bar.setRange(0, 1000);
  bar.resize(40, 800);
  QImage image(bar.size(), QImage::Format_ARGB32_Premultiplied);
  bar.render(&image);
}
