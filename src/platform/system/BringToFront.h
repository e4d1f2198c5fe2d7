// Brings the program's front window forward and gives it the keyboard,
// for example after files were dropped on it from another program. The
// window manager may still decline to steal the focus.
#pragma once

namespace Platform {

void BringToFront();

}  // namespace Platform
