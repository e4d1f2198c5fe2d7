/*
 * Converts the steady clock to sixtieths via whole milliseconds: 1500 ms gives 1500 * 60 / 1000 =
 * 90 ticks.
 */
#include "platform/runtime/Ticks.h"

#include <chrono>

namespace Platform {

std::int64_t Ticks() {
  const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count() * 60 / 1000;
}

}  // namespace Platform
