// Trees kept aside until the benchmark program ends; see DiscardedTrees.h.
#include "DiscardedTrees.h"

#include <string>
#include <system_error>

#include "TemporaryTree.h"

namespace Bench {

void Discard(const std::filesystem::path& tree) {
  static const TestSupport::TemporaryTree bin;
  static int discarded = 0;
  std::error_code error;
  if (!std::filesystem::exists(std::filesystem::symlink_status(tree))) return;
  std::filesystem::rename(tree, bin.PathOf(std::to_string(++discarded)), error);
  if (error) std::filesystem::remove_all(tree);
}

}  // namespace Bench
