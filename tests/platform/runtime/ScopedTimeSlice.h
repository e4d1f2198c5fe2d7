// Sets the scheduler's time slice for one test and puts it back after.
#pragma once

#include "platform/runtime/Thread.h"

#include <chrono>

class ScopedTimeSlice {
 public:
  explicit ScopedTimeSlice(std::chrono::microseconds slice) { Platform::Thread::SetTimeSlice(slice); }
  ~ScopedTimeSlice() { Platform::Thread::SetTimeSlice(original_); }
  ScopedTimeSlice(const ScopedTimeSlice&) = delete;
  ScopedTimeSlice& operator=(const ScopedTimeSlice&) = delete;

 private:
  const std::chrono::microseconds original_ = Platform::Thread::TimeSlice();
};
