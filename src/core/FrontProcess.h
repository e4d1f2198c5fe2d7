// Bringing the program forward after items were dropped on it from the
// file manager: the drop handler takes the program's own process token and
// hands it back, and only a token that exists brings anything forward.
#pragma once

#include <sys/types.h>
#include <memory>

namespace GlobalThings {

struct ProcessToken {
  pid_t processID = 0;
};
using ProcessTokenPtr = std::shared_ptr<const ProcessToken>;

// The token of the program's own process.
ProcessTokenPtr GetCurrrentProcess();

// Brings the program's front window forward and gives it the keyboard;
// a null token does nothing.
void SetAppToFrontmost(const ProcessTokenPtr& process);

}  // namespace GlobalThings
