// The system's tick count: sixtieths of a second since an arbitrary start,
// on a clock that never goes back. Short waits that the system counts in
// ticks ("more than 5 ticks") measure them here.
#pragma once

#include <cstdint>

namespace Platform {

std::int64_t Ticks();

}  // namespace Platform
