#include "run/RunItems.h"

#include "platform/text/Strings.h"
#include "platform/ui/ControlLookup.h"
#include "platform/ui/ListBox.h"
#include "run/WebFolderPath.h"

namespace RunItems {

std::vector<Platform::FolderItemPtr> StoredItems(const Platform::FolderItem& folder) {
  std::vector<Platform::FolderItemPtr> items;
  const std::int32_t count = folder.Count();
  items.reserve(static_cast<std::size_t>(count));
  for (std::int32_t index = 1; index <= count; ++index) {
    if (auto item = folder.TrueItem(index)) items.push_back(std::move(item));
  }
  return items;
}

void AddFileRow(const Platform::FolderItem& file, const std::string& outcome) {
  Platform::ListBox& log = Platform::ControlOf<Platform::ListBox>("MainWindow", "LogList");
  log.AddRow(OptimizeModule::LogLabel(file));
  log.SetCell(log.LastIndex(), 1, outcome);
}

bool IsImageName(const std::string& name) {
  for (const char* extension : {".jpg", ".jpeg", ".jpe", ".jfif", ".jif", ".png"}) {
    if (Platform::InStr(name, extension) > 0) return true;
  }
  return false;
}

}  // namespace RunItems
