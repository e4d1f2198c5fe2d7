/*
 * Runs the plug-in pack's open dialog through the layer's ShowFileDialog. ShowDialog builds a
 * request from the public properties and passes each candidate path to Event_FilterItem. It then
 * stores the chosen paths as folder items, which FileCount and Files read until the next
 * ShowDialog.
 */
#include "platform/ui/OpenDialogMBS.h"

namespace Platform {

void OpenDialogMBS::ShowDialog() {
  FileDialogRequest request{.kind = FileDialogKind::OpenFile,
                            .title = WindowTitle,
                            .prompt = PromptText,
                            .initialFolder = InitialDirectory != nullptr ? InitialDirectory->AbsolutePath() : "",
                            .multipleSelection = MultipleSelection,
                            .showHidden = ShowHiddenFiles,
                            .actionCaption = ActionButtonLabel,
                            .cancelCaption = CancelButtonLabel};
  // With both at 0 no position is set, so the dialog takes its own place.
  if (Left != 0 || Top != 0) request.position = ScreenPoint{Left, Top};
  request.leaveOut = [this](const std::string& path) {
    const FolderItemPtr item = FolderItem::FromPath(path);
    return item != nullptr && Event_FilterItem(*item, kBrowserListFilter);
  };
  // Cleared first, so earlier items never linger; a chosen path that FromPath cannot turn into an
  // item is dropped, leaving FileCount below the paths chosen.
  files_.clear();
  for (const std::string& path : ShowFileDialog(request)) {
    if (FolderItemPtr item = FolderItem::FromPath(path)) files_.push_back(std::move(item));
  }
}

FolderItemPtr OpenDialogMBS::Files(std::int32_t index) const {
  if (index < 0 || index >= FileCount()) return nullptr;
  return files_[static_cast<size_t>(index)];
}

}  // namespace Platform
