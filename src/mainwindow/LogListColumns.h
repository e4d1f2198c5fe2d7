// The Log list's columns as the main window lays them out for a web folder:
// file, bytes saved, percentage saved. The window's start-up, the
// configuration wizard and the choice of a new web folder all give the list
// these settings; the first column's heading is left as it is.
#pragma once

#include "platform/ui/ListBox.h"

namespace LogListColumns {

void Apply(Platform::ListBox& logList);

}  // namespace LogListColumns
