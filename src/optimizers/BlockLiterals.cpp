#include "optimizers/BlockLiterals.h"

#include "optimizers/BlockKinds.h"

namespace SqueezerPasses {

ProtectedCode ProtectBlocksApart(std::string_view store, LiteralFinder find) {
  std::vector<LiteralDelimiters> literals;
  // The placeholder that begins a block is read as the code before it
  // always was.
  PrepareHandling::ForEachStoreBlock(store, [&](std::size_t blockStart, std::size_t blockEnd) {
    for (const LiteralDelimiters& found : find(store.substr(blockStart, blockEnd - blockStart)))
      literals.push_back({blockStart + found.opening, blockStart + found.closing});
  });
  return ProtectLiterals(store, literals);
}

}  // namespace SqueezerPasses
