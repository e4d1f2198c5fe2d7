// The libjpeg API with an error manager that never exits: a fatal error
// jumps back to the guarded call, which answers false. Damaged data only
// warns; whether a warning fails the work is the caller's choice.
#pragma once

#include <csetjmp>
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

namespace Platform {

struct JpegErrorManager {
  jpeg_error_mgr library{};
  std::jmp_buf jump{};
  bool warningsAreErrors = false;
  int warnings = 0;
};

// Installs the manager into a compress or decompress struct.
jpeg_error_mgr* UseErrorManager(JpegErrorManager& manager);

// Runs work; answers false when libjpeg raised a fatal error in it. The
// work must not hold objects with destructors across libjpeg calls, as the
// error unwinds with longjmp.
template <typename Work>
bool GuardedJpegCall(JpegErrorManager& manager, Work&& work) {
  if (setjmp(manager.jump) != 0) return false;
  work();
  return true;
}

}  // namespace Platform
