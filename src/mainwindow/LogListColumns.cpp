#include "mainwindow/LogListColumns.h"

namespace LogListColumns {

// The list is built with its three columns, which no code changes.
void Apply(Platform::ListBox& logList) {
  logList.SetColumnWidths("80%,14%,6%");
  logList.SetHeading(1, "Bytes Saved");
  logList.SetHeading(2, "%");
}

}  // namespace LogListColumns
