// The plug-in pack's open dialog, with its properties and its FilterItem
// event, on the layer's open dialog (FileDialogs.h), so tests answer it
// with ScopedFileDialogResponder. A subclass overrides Event_FilterItem.
#pragma once

#include "platform/files/FolderItem.h"
#include "platform/ui/FileDialogs.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Platform {

class OpenDialogMBS {
 public:
  OpenDialogMBS() = default;
  virtual ~OpenDialogMBS() = default;
  OpenDialogMBS(const OpenDialogMBS&) = delete;
  OpenDialogMBS& operator=(const OpenDialogMBS&) = delete;

  bool ShowHiddenFiles = false;
  bool MultipleSelection = false;
  std::string PromptText{};
  std::string WindowTitle{};
  std::string ActionButtonLabel{};
  std::string CancelButtonLabel{};
  FolderItemPtr InitialDirectory{};
  // The dialog's top-left corner on the screen; both 0: the dialog's own place.
  int Left = 0;
  int Top = 0;

  // Shows the dialog and returns once the user has chosen or cancelled.
  void ShowDialog();
  // The items chosen by the last ShowDialog, in the dialog's order; none after a cancel.
  std::int32_t FileCount() const { return static_cast<std::int32_t>(files_.size()); }
  // 0-based; null outside 0...FileCount()-1.
  FolderItemPtr Files(std::int32_t index) const;

 protected:
  // The filter mode of the item lists the dialog shows.
  static constexpr std::int32_t kBrowserListFilter = 0;
  // True leaves `item` out of the dialog: it is neither listed nor chosen.
  virtual bool Event_FilterItem(const FolderItem& /*item*/, std::int32_t /*filterMode*/) { return false; }

 private:
  std::vector<FolderItemPtr> files_;
};

}  // namespace Platform
