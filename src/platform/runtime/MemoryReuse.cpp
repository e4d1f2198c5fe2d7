#include "platform/runtime/MemoryReuse.h"

#include <malloc.h>

namespace Platform {

void KeepFreedMemoryForReuse() {
  constexpr int kLargestHeapBlock = 32 << 20;
  constexpr int kFreedMemoryKept = 64 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
  mallopt(M_TRIM_THRESHOLD, kFreedMemoryKept);
}

}  // namespace Platform
