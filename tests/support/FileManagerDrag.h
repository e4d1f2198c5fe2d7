// For tests: what the file manager hands over when files and folders are
// dragged onto a widget: their file URLs, percent-encoded, in the order the
// user picked them (and some text, which a file drop target ignores).
// Header only.
#pragma once

#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <string>
#include <vector>

namespace TestSupport {

class FileManagerDrag {
 public:
  explicit FileManagerDrag(const std::vector<std::string>& paths) {
    QList<QUrl> urls;
    for (const std::string& path : paths) urls << QUrl::fromLocalFile(QFile::decodeName(path.c_str()));
    data_.setUrls(urls);
    data_.setText("not a file");
  }

  // True when the target took the drag; the drop follows only then, as it
  // does on screen.
  bool DropOn(QWidget* widget) {
    const QPoint at = widget->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data_, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data_, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &drop);
    return drop.isAccepted();
  }

 private:
  QMimeData data_;
};

}  // namespace TestSupport
