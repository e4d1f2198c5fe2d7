#pragma once

// Whether the processor this program runs on compares 32 bytes at once
// (AVX2), asked once; the searches pick their blocks by it.

namespace Platform {

inline bool HasWideCompares() {
#if defined(__x86_64__)
  static const bool has = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
  }();
  return has;
#else
  return false;
#endif
}

}  // namespace Platform
