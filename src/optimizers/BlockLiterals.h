#pragma once

// A block store holds the blocks of one kind cut from a page, each after
// the first behind the placeholder that stands where the element or the
// code before it ended. Read as one text, a line comment or a string that
// one block leaves open runs on into the next block: "//--></script>" would
// make the next script's first line a comment, whose strings the passes
// then take for code. Read block by block, nothing runs past a block's end.

#include <string_view>

#include "optimizers/CodeLiterals.h"

namespace SqueezerPasses {

// The store with the literals `find` finds in each block on its own hidden.
ProtectedCode ProtectBlocksApart(std::string_view store, LiteralFinder find);

// The same as a scan of its own, for the passes that take one.
template <LiteralFinder find>
ProtectedCode ProtectEachBlock(std::string_view store) {
  return ProtectBlocksApart(store, find);
}

}  // namespace SqueezerPasses
