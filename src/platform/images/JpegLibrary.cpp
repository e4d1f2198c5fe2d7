/*
 * Routes libjpeg's error callbacks into a JpegErrorManager. Fatal errors longjmp back to
 * GuardedJpegCall, warnings about damaged data are counted and jump only when the manager treats
 * them as errors, and nothing is printed.
 */
#include "platform/images/JpegLibrary.h"

namespace Platform {
namespace {

// The cast holds because the library struct sits first in the manager, as the static_assert
// checks.
JpegErrorManager& ManagerOf(j_common_ptr info) { return *reinterpret_cast<JpegErrorManager*>(info->err); }

[[noreturn]] void JumpBack(j_common_ptr info) { std::longjmp(ManagerOf(info).jump, 1); }

void NoteMessage(j_common_ptr info, int level) {
  // Level -1 is a warning about damaged data; higher levels are traces.
  if (level >= 0) return;
  JpegErrorManager& manager = ManagerOf(info);
  ++manager.warnings;
  if (manager.warningsAreErrors) JumpBack(info);
}

void Silent(j_common_ptr) {}

}  // namespace

jpeg_error_mgr* UseErrorManager(JpegErrorManager& manager) {
  static_assert(offsetof(JpegErrorManager, library) == 0, "libjpeg's error struct must come first");
  jpeg_std_error(&manager.library);
  manager.library.error_exit = JumpBack;
  manager.library.emit_message = NoteMessage;
  manager.library.output_message = Silent;
  return &manager.library;
}

}  // namespace Platform
