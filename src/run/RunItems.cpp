/*
 * Adds a Log row for a file the run could not hand on, and tells JPEG and PNG files apart by their
 * names.
 */
#include "run/RunItems.h"

#include "platform/text/Strings.h"
#include "platform/ui/ControlLookup.h"
#include "platform/ui/ListBox.h"
#include "run/WebFolderPath.h"

namespace RunItems {

void AddFileRow(const Platform::FolderItem& file, const std::string& outcome) {
  Platform::ListBox& log = Platform::ControlOf<Platform::ListBox>("MainWindow", "LogList");
  log.AddRow(OptimizeModule::LogLabel(file));
  // The outcome goes in column 1 of the row just added, beside the label.
  log.SetCell(log.LastIndex(), 1, outcome);
}

bool IsImageName(const std::string& name) {
  // A name counts when an extension occurs anywhere in it (InStr above 0), so "a.png.txt" counts
  // too.
  for (const char* extension : {".jpg", ".jpeg", ".jpe", ".jfif", ".jif", ".png"}) {
    if (Platform::InStr(name, extension) > 0) return true;
  }
  return false;
}

}  // namespace RunItems
