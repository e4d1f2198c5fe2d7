// How the program's heap treats the blocks it frees. Many of a page's passes
// build a new text the size of the page and free the old one; by default
// the C library hands blocks over 128 KB back to the system and maps them
// again on the next pass, which can cost more than the pass. Kept, they
// serve the next pass and the next page. The C library maps blocks of more
// than 32 MB whatever it is told, so no block is mapped apart: a page of
// 50 MB would otherwise be mapped and faulted in afresh at every pass.
#pragma once

namespace Platform {

// Every block comes from the heap, and the heap keeps up to 256 MB of freed
// memory at its top instead of returning it to the system. The first
// 224 MB of heap it will grow into are set aside at once, untouched, and
// marked for large pages: a pass that first takes a large block of them, on
// the first large page, faults it in 2 MB at a time.
void KeepFreedMemoryForReuse();

}  // namespace Platform
