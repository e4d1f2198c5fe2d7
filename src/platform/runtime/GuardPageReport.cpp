#include "platform/runtime/GuardPageReport.h"

#include <unistd.h>
#include <array>
#include <atomic>
#include <csignal>

namespace Platform {
namespace {

struct GuardPage {
  std::atomic<std::uintptr_t> begin{0};
  std::atomic<std::size_t> size{0};
};

std::array<GuardPage, 64> guardPages;

// AddressSanitizer owns SIGSEGV in sanitizer builds and reports stack
// overflows itself.
#if !QUILLMERE_SANITIZE
struct sigaction previousAction {};

bool isOnGuardPage(std::uintptr_t address) {
  for (const GuardPage& page : guardPages) {
    const std::uintptr_t begin = page.begin.load(std::memory_order_acquire);
    if (begin != 0 && address >= begin && address < begin + page.size.load(std::memory_order_relaxed)) return true;
  }
  return false;
}

void reportGuardPageHit(int, siginfo_t* info, void*) {
  if (isOnGuardPage(reinterpret_cast<std::uintptr_t>(info->si_addr))) {
    static const char message[] = "FATAL: stack overflow in a cooperative thread (it hit its guard page)\n";
    [[maybe_unused]] ssize_t written = ::write(STDERR_FILENO, message, sizeof message - 1);
  }
  // Returning re-runs the faulting instruction under the previous handler,
  // so the crash (and any core dump) happens as it would have without us.
  sigaction(SIGSEGV, &previousAction, nullptr);
}

void installReporter() {
  // The handler cannot run on the exhausted stack.
  static std::array<char, 65536> alternateStack;
  stack_t stack{};
  stack.ss_sp = alternateStack.data();
  stack.ss_size = alternateStack.size();
  sigaltstack(&stack, nullptr);

  struct sigaction action {};
  action.sa_sigaction = reportGuardPageHit;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigaction(SIGSEGV, &action, &previousAction);
}
#else
void installReporter() {}
#endif

}  // namespace

void RegisterGuardPage(std::uintptr_t begin, std::size_t size) {
  [[maybe_unused]] static const bool installed = (installReporter(), true);
  for (GuardPage& page : guardPages) {
    if (page.begin.load(std::memory_order_relaxed) != 0) continue;
    page.size.store(size, std::memory_order_relaxed);
    page.begin.store(begin, std::memory_order_release);
    return;
  }
}

void UnregisterGuardPage(std::uintptr_t begin) {
  for (GuardPage& page : guardPages) {
    if (page.begin.load(std::memory_order_relaxed) == begin) page.begin.store(0, std::memory_order_release);
  }
}

}  // namespace Platform
