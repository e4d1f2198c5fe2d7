/*
 * Answers true, hiding the item, only for an item that is not a folder and whose name starts with
 * a dot, whatever the filter mode.
 */
#include "core/MyOpenDialogMBS.h"

bool MyOpenDialogMBS::Event_FilterItem(const Platform::FolderItem& item, std::int32_t /*filterMode*/) {
  return !item.Directory() && item.Name().starts_with(".");
}
