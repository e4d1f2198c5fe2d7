#include "platform/runtime/StackCheck.h"

#include "platform/runtime/Scheduler.h"

#include <cstdint>

namespace Platform {

void CheckStack(std::size_t reserve) {
  const Fiber* fiber = Scheduler::Instance().Current();
  if (fiber == nullptr) return;
  // The frame address, not a local's: under AddressSanitizer locals may
  // live on a separate fake stack.
  const auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
  if (here < fiber->stack.floor + reserve) throw StackOverflowException();
}

}  // namespace Platform
