// Files and folders dragged from the file manager onto a control or a
// window. A target accepts the file types it names (FileTypes.h); a drag
// is taken when at least one of its local items is of such a type, and the
// drop hands over those items as file items, in the order the drag holds
// them. Anything else a drag carries (text, remote URLs) is not taken.
#pragma once

#include "platform/files/FolderItem.h"

#include <QObject>
#include <functional>
#include <string>
#include <vector>

class QMimeData;
class QWidget;

namespace Platform {

using DroppedItems = std::vector<FolderItemPtr>;
// The framework's drop action: what the user asked the drag to do.
enum DropAction : int { DropDefault = 0, DropCopy = 1, DropMove = 2, DropLink = 3 };

// The items of `data` that one of `typeNames` covers.
DroppedItems AcceptedItems(const QMimeData& data, const std::vector<std::string>& typeNames);

// Watches one widget for drags of files; made by the control or window
// that accepts them.
class FileDropTarget : public QObject {
 public:
  using Handler = std::function<void(const DroppedItems& items, int action)>;
  FileDropTarget(QWidget& widget, Handler handler);

  void Accept(const std::string& typeName);

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;

  std::vector<std::string> typeNames_;
  Handler handler_;
};

}  // namespace Platform
