#pragma once

// A block store holds the blocks of one kind cut from a page, each after
// the first behind the placeholder that stands where the element or the
// code before it ended. Read as one text, a line comment or a string that
// one block leaves open runs on into the next block: "//--></script>" would
// make the next script's first line a comment, whose strings the passes
// then take for code. Read block by block, nothing runs past a block's end.

#include <functional>
#include <string_view>
#include <vector>

#include "optimizers/CodeLiterals.h"

namespace SqueezerPasses {

// What finds the literals of one block; a LiteralFinder, or one that asks
// more than the block.
using BlockLiteralFinder = std::function<std::vector<LiteralDelimiters>(std::string_view block)>;

// The store with the literals `find` finds in each block on its own hidden.
ProtectedCode ProtectBlocksApart(std::string_view store, const BlockLiteralFinder& find);

// A block of an element's store (scripts, style sheets) begins with the
// element's tag, its name and attributes up to its ">": the quoted values
// of its attributes are data, however they would read as code (a value
// over several lines is no string of a script). Answers them, read as a
// browser's tokenizer reads a tag, and where the tag ends.
std::vector<LiteralDelimiters> FindTagValues(std::string_view block, std::size_t& tagEnd);

// The literals of an element's block: its tag's values, then what `find`
// finds in the code after the tag.
std::vector<LiteralDelimiters> FindElementLiterals(std::string_view block, LiteralFinder find);

}  // namespace SqueezerPasses
