#include "platform/runtime/Fiber.h"

#include "platform/runtime/FiberSwitchAnnotations.h"
#include "platform/runtime/Thread.h"

#include <QDebug>

#include <memory>
#include <new>
#include <stdexcept>

namespace Platform {

Fiber::Fiber(Thread& owner_, std::function<void()> body) : owner(owner_), body_(std::move(body)) {
  wakeTimer.setSingleShot(true);
}

bool Fiber::Prepare(std::size_t stackBytes) {
  try {
    context_ = boost::context::fiber(std::allocator_arg, FiberStack(stackBytes, &stack),
                                     [this](boost::context::fiber&& resumer) { return enter(std::move(resumer)); });
  } catch (const std::bad_alloc&) {
    return false;
  }
  uncaughtException = nullptr;
  killRequested = false;
  suspendRequested = false;
  return true;
}

void Fiber::SwitchIn() {
  void* fakeStack = nullptr;
  StartStackSwitch(&fakeStack, reinterpret_cast<const void*>(stack.floor), stack.top - stack.floor);
  context_ = std::move(context_).resume();
  FinishStackSwitch(fakeStack, nullptr, nullptr);
}

void Fiber::SwitchOut() {
  void* fakeStack = nullptr;
  StartStackSwitch(&fakeStack, resumerStackBottom_, resumerStackSize_);
  resumer_ = std::move(resumer_).resume();
  // The next resumer may be another stack: a thread resumed from a modal
  // dialog's event loop that runs on a third thread's stack.
  FinishStackSwitch(fakeStack, &resumerStackBottom_, &resumerStackSize_);
}

boost::context::fiber Fiber::enter(boost::context::fiber&& resumer) {
  FinishStackSwitch(nullptr, &resumerStackBottom_, &resumerStackSize_);
  resumer_ = std::move(resumer);
  runBody();
  state = FiberState::Finished;
  if (owner.ended_) owner.ended_();
  // A null fake stack tells AddressSanitizer this stack is left for good.
  StartStackSwitch(nullptr, resumerStackBottom_, resumerStackSize_);
  return std::move(resumer_);
}

// Nothing may leave a thread's stack by exception: it would unwind into a
// context that never called it.
void Fiber::runBody() {
  try {
    if (!killRequested) body_();
  } catch (const ThreadUnwind&) {
  } catch (const std::exception& error) {
    uncaughtException = std::current_exception();
    qWarning("A thread ended with an uncaught exception: %s", error.what());
  } catch (...) {
    uncaughtException = std::current_exception();
    qWarning("A thread ended with an uncaught exception");
  }
}

}  // namespace Platform
