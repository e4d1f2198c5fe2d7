#include "platform/runtime/MemoryReuse.h"

#include <malloc.h>

namespace Platform {

void KeepFreedMemoryForReuse() {
  constexpr int kFreedMemoryKept = 256 << 20;
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, kFreedMemoryKept);
}

}  // namespace Platform
