// Folder trees a benchmark is done with, moved aside and deleted only when
// the benchmark program ends. On ext4 without a journal, making a file
// passes over the inodes of its group freed in the last minute or more, one
// by one, as they are not reused at once: files made right after a tree of
// thousands was deleted cost many times more, and a timed step would
// measure the deletion before it instead of its own work.
#pragma once

#include <filesystem>

namespace Bench {

// Moves `tree` out of the way, when it exists; it must lie on the file
// system of the temporary folder. Deletes it at once when it cannot be
// moved.
void Discard(const std::filesystem::path& tree);

}  // namespace Bench
