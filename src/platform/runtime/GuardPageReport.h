// A thread that recurses past its stack check runs into the guard page
// below its stack and the process dies of SIGSEGV. This reporter only says
// so on standard error before the crash goes on as usual: once the guard
// page is hit there is no safe way back, and StackOverflowException
// (StackCheck.h) is how a thread avoids getting there.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Platform {

// Remembers [begin, begin + size) as a thread's guard page. Installs the
// reporter on first use. Async-signal-safe bookkeeping: a fixed number of
// slots, a page that finds none free simply goes unreported.
void RegisterGuardPage(std::uintptr_t begin, std::size_t size);
void UnregisterGuardPage(std::uintptr_t begin);

}  // namespace Platform
