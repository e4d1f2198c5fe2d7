/*
 * Tracks the live main window in one file-local pointer: each constructor sets it, the matching
 * destructor clears it, and Live and StopPressed read it.
 */
#include "core/MainWindowShared.h"

#include "platform/ui/ControlLookup.h"

namespace {

MainWindowShared* live = nullptr;

}  // namespace

MainWindowShared& MainWindowShared::Live() {
  if (live == nullptr) throw Platform::NilObjectException("no window MainWindow");
  return *live;
}

bool MainWindowShared::StopPressed() { return live != nullptr && live->StopButtonPressed; }

MainWindowShared::MainWindowShared() { live = this; }

MainWindowShared::~MainWindowShared() {
  // Only the live instance clears the pointer, so an older window that goes after a newer one is
  // built leaves the newer one live.
  if (live == this) live = nullptr;
}
