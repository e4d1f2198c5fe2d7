/*
 * Wraps the program's own process ID in a token; bringing the program forward checks only that a
 * token exists and never reads the ID it holds.
 */
#include "core/FrontProcess.h"

#include "platform/system/BringToFront.h"

#include <unistd.h>

namespace GlobalThings {

ProcessTokenPtr GetCurrrentProcess() { return std::make_shared<const ProcessToken>(ProcessToken{::getpid()}); }

void SetAppToFrontmost(const ProcessTokenPtr& process) {
  if (process) Platform::BringToFront();
}

}  // namespace GlobalThings
