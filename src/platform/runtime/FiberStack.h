// The stack of one cooperative thread: mapped memory with an inaccessible
// guard page below it, so that running off its end faults instead of
// overwriting whatever lies below. The allocator tells its thread where the
// usable stack ends, which the stack check compares against.
#pragma once

#include <boost/context/stack_context.hpp>

#include <cstddef>
#include <cstdint>

namespace Platform {

struct StackBounds {
  std::uintptr_t floor = 0;  // the lowest usable address, just above the guard page
  std::uintptr_t top = 0;    // one past the highest address
};

// A stack allocator as Boost.Context expects one.
class FiberStack {
 public:
  // `bounds` receives the extent of each allocated stack.
  FiberStack(std::size_t usableBytes, StackBounds* bounds);

  // Throws std::bad_alloc when the memory cannot be mapped.
  boost::context::stack_context allocate();
  void deallocate(boost::context::stack_context& stack) noexcept;

 private:
  std::size_t usableBytes_;
  StackBounds* bounds_;
};

}  // namespace Platform
