// Running out of stack in a thread is an error the thread can catch, not a
// crash: recursive routines call CheckStack at their entry (and every
// Yield does), and it throws while enough stack remains to unwind and to
// handle the exception.
#pragma once

#include <cstddef>
#include <stdexcept>

namespace Platform {

class StackOverflowException : public std::runtime_error {
 public:
  StackOverflowException() : std::runtime_error("Stack overflow") {}
};

// Enough for the unwinding, a handler and a modal dialog it may show (whose
// event loop and painting need about 44 KiB).
inline constexpr std::size_t DefaultStackReserve = 65536;

// Throws StackOverflowException when the current thread has less than
// `reserve` bytes of stack left. Outside threads (on the main stack, which
// is many times larger) it does nothing.
void CheckStack(std::size_t reserve = DefaultStackReserve);

}  // namespace Platform
