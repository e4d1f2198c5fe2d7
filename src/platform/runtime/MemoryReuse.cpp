#include "platform/runtime/MemoryReuse.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace Platform {

namespace {

constexpr int kFreedMemoryKept = 256 << 20;
// Below the freed memory kept, so that handing the room back trims nothing.
constexpr std::size_t kLargePagedRoom = kFreedMemoryKept - (32 << 20);
constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;

// Grows the heap's top by the room and hands it back to the heap at once:
// the room stays mapped but untouched, so it costs no memory until used.
// Marked for large pages, it is faulted in 2 MB at a time where the system
// allows it, not 4 KB at a time.
void MakeLargePagedRoom() {
  const auto start = reinterpret_cast<std::uintptr_t>(sbrk(0));
  void* volatile room = std::malloc(kLargePagedRoom);
  std::free(room);
  const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
  const std::uintptr_t alignedStart = (start + kLargePage - 1) & ~(kLargePage - 1);
  if (end > alignedStart) madvise(reinterpret_cast<void*>(alignedStart), end - alignedStart, MADV_HUGEPAGE);
}

}  // namespace

void KeepFreedMemoryForReuse() {
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, kFreedMemoryKept);
  MakeLargePagedRoom();
}

}  // namespace Platform
