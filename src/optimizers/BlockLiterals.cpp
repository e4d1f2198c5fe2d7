#include "optimizers/BlockLiterals.h"

#include "optimizers/BlockKinds.h"

namespace SqueezerPasses {

ProtectedCode ProtectBlocksApart(std::string_view store, LiteralFinder find) {
  std::vector<LiteralDelimiters> literals;
  // Each block after the first begins with its placeholder, which the
  // scans read as the code before it, as they always did.
  for (std::size_t blockStart = 0; blockStart < store.size();) {
    const std::size_t next = PrepareHandling::FindStorePlaceholder(store, blockStart + 1);
    const std::size_t blockEnd = next == std::string_view::npos ? store.size() : next;
    for (const LiteralDelimiters& found : find(store.substr(blockStart, blockEnd - blockStart)))
      literals.push_back({blockStart + found.opening, blockStart + found.closing});
    blockStart = blockEnd;
  }
  return ProtectLiterals(store, literals);
}

}  // namespace SqueezerPasses
