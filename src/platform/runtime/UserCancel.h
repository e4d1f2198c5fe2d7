// The user's request to cancel the work in hand: Escape, or Ctrl+. (the
// cancel keys of the desktop the program was first written for), pressed
// in any of the program's windows since the work began.
#pragma once

namespace Platform {

// Marks the start of a piece of work that the user may cancel; the keys
// are watched from the first call on.
void BeginCancellableWork();

// True when a cancel key was pressed since the last BeginCancellableWork.
bool UserCancelled();

}  // namespace Platform
