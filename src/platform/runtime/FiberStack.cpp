/*
 * Maps each fiber stack with one guard page below its usable part and reports that page to the
 * guard-page registry. allocate also writes the usable bounds into the caller's StackBounds.
 * deallocate finds the mapping's base from the stack context and undoes both steps.
 */
#include "platform/runtime/FiberStack.h"

#include "platform/runtime/GuardPageReport.h"

#include <sys/mman.h>
#include <unistd.h>
#include <new>

namespace Platform {
namespace {

std::size_t pageSize() {
  // Asked of the system only once and then cached.
  static const std::size_t size = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  return size;
}

std::size_t roundUpToPages(std::size_t bytes) {
  const std::size_t page = pageSize();
  // With 4096-byte pages, a request for 10000 bytes becomes 12288.
  return (bytes + page - 1) / page * page;
}

}  // namespace

FiberStack::FiberStack(std::size_t usableBytes, StackBounds* bounds)
    : usableBytes_(roundUpToPages(usableBytes)), bounds_(bounds) {}

boost::context::stack_context FiberStack::allocate() {
  // One more page for the guard. The stack grows down from the top, so the lowest page is the
  // guard.
  const std::size_t total = usableBytes_ + pageSize();
  void* memory = ::mmap(nullptr, total, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
  if (memory == MAP_FAILED) throw std::bad_alloc();
  // If the guard page cannot be made inaccessible, the whole mapping is released before the throw.
  if (::mprotect(memory, pageSize(), PROT_NONE) != 0) {
    ::munmap(memory, total);
    throw std::bad_alloc();
  }
  const auto base = reinterpret_cast<std::uintptr_t>(memory);
  RegisterGuardPage(base, pageSize());
  *bounds_ = {base + pageSize(), base + total};

  boost::context::stack_context stack;
  stack.size = total;
  stack.sp = static_cast<char*>(memory) + total;
  return stack;
}

void FiberStack::deallocate(boost::context::stack_context& stack) noexcept {
  // sp was set to base plus size, so subtracting size gives back the mapping's base.
  void* memory = static_cast<char*>(stack.sp) - stack.size;
  // Boost frees the stack the moment its thread's entry function returns;
  // from then on the guard page is no longer ours to report.
  UnregisterGuardPage(reinterpret_cast<std::uintptr_t>(memory));
  ::munmap(memory, stack.size);
}

}  // namespace Platform
