// AddressSanitizer keeps its own idea of which stack is in use. Without
// being told about each switch between fiber stacks it takes the first
// exception unwound on a fiber stack for a stack-buffer overflow, so every
// switch is announced before it happens and confirmed after it. Outside
// sanitizer builds these calls compile to nothing.
#pragma once

#include <cstddef>

#if QUILLMERE_SANITIZE
#include <sanitizer/common_interface_defs.h>
#endif

namespace Platform {

// Before switching to the stack [bottom, bottom + size). `fakeStack` keeps
// this side's state for the matching FinishStackSwitch; null means the
// stack being left is never entered again.
inline void StartStackSwitch([[maybe_unused]] void** fakeStack, [[maybe_unused]] const void* bottom,
                             [[maybe_unused]] std::size_t size) {
#if QUILLMERE_SANITIZE
  __sanitizer_start_switch_fiber(fakeStack, bottom, size);
#endif
}

// After arriving on a stack; reports the stack that was left.
inline void FinishStackSwitch([[maybe_unused]] void* fakeStack, [[maybe_unused]] const void** leftBottom,
                              [[maybe_unused]] std::size_t* leftSize) {
#if QUILLMERE_SANITIZE
  __sanitizer_finish_switch_fiber(fakeStack, leftBottom, leftSize);
#endif
}

}  // namespace Platform
