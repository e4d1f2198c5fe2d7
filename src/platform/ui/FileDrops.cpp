/*
 * Turns drags from the file manager into file items for one widget. An event filter on the widget
 * asks AcceptedItems on each drag enter and move whether any local, existing item of the drag is
 * of a type the target names, and takes or refuses the drag by that. On the drop the same
 * filtering runs again, and the items that pass go to the handler with the user's drop action.
 */
#include "platform/ui/FileDrops.h"

#include "platform/files/FileTypes.h"

#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>
#include <QWidget>
#include <algorithm>

namespace Platform {
namespace {

// Any other Qt action, such as the ignore action, becomes DropDefault.
int ToDropAction(Qt::DropAction action) {
  switch (action) {
    case Qt::CopyAction:
      return DropCopy;
    case Qt::MoveAction:
      return DropMove;
    case Qt::LinkAction:
      return DropLink;
    default:
      return DropDefault;
  }
}

// Names that FindFileType does not know are skipped, so an empty list, or one of unknown names
// only, covers no item.
bool CoveredByAny(const FolderItem& item, const std::vector<std::string>& typeNames) {
  return std::any_of(typeNames.begin(), typeNames.end(), [&](const std::string& name) {
    const FileType* type = FindFileType(name);
    return type != nullptr && FileTypeCovers(*type, item);
  });
}

}  // namespace

DroppedItems AcceptedItems(const QMimeData& data, const std::vector<std::string>& typeNames) {
  DroppedItems items;
  if (!data.hasUrls()) return items;
  for (const QUrl& url : data.urls()) {
    // Remote URLs are passed over here; after the lookup, items that do not exist on disk are
    // passed over too.
    if (!url.isLocalFile()) continue;
    // File managers send paths percent-encoded; toLocalFile gives the bytes back.
    FolderItemPtr item = FolderItem::FromPath(QFile::encodeName(url.toLocalFile()).toStdString());
    if (item != nullptr && item->Exists() && CoveredByAny(*item, typeNames)) items.push_back(std::move(item));
  }
  return items;
}

// The widget becomes the target's parent, so Qt deletes the target with the widget.
FileDropTarget::FileDropTarget(QWidget& widget, Handler handler) : QObject(&widget), handler_(std::move(handler)) {
  widget.setAcceptDrops(true);
  widget.installEventFilter(this);
}

void FileDropTarget::Accept(const std::string& typeName) {
  // A name already accepted is kept once, not twice.
  if (std::find(typeNames_.begin(), typeNames_.end(), typeName) == typeNames_.end()) typeNames_.push_back(typeName);
}

bool FileDropTarget::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDropEvent*>(event);
      if (AcceptedItems(*drag->mimeData(), typeNames_).empty()) {
        drag->ignore();
      } else {
        drag->acceptProposedAction();
      }
      // Returning true keeps drag events from the widget itself, so only this target decides
      // whether a drag is taken.
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      const DroppedItems items = AcceptedItems(*drop->mimeData(), typeNames_);
      if (items.empty()) {
        drop->ignore();
        return true;
      }
      drop->acceptProposedAction();
      // A drop with no handler is still accepted; the items are just not handed on.
      if (handler_) handler_(items, ToDropAction(drop->dropAction()));
      return true;
    }
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace Platform
