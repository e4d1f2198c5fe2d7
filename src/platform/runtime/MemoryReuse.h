// How the program's heap treats the blocks it frees. Many of a page's passes
// build a new text the size of the page and free the old one; by default
// the C library hands blocks over 128 KB back to the system and maps them
// again on the next pass, which can cost more than the pass. Kept, they
// serve the next pass and the next page.
#pragma once

namespace Platform {

// Blocks up to 32 MB come from the heap, and the heap keeps up to 64 MB of
// freed memory at its top instead of returning it to the system.
void KeepFreedMemoryForReuse();

}  // namespace Platform
