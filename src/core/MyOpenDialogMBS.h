// The open dialog of the chooser for excluded files: it may show hidden
// items, but never lists a file whose name begins with "." (".htaccess",
// ".DS_Store"); folders are always listed, whatever their names.
#pragma once

#include "platform/ui/OpenDialogMBS.h"

class MyOpenDialogMBS : public Platform::OpenDialogMBS {
 protected:
  bool Event_FilterItem(const Platform::FolderItem& item, std::int32_t filterMode) override;
};
