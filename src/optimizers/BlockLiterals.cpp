#include "optimizers/BlockLiterals.h"

#include "optimizers/BlockKinds.h"

namespace SqueezerPasses {

ProtectedCode ProtectBlocksApart(std::string_view store, const BlockLiteralFinder& find) {
  std::vector<LiteralDelimiters> literals;
  // The placeholder that begins a block is read as the code before it
  // always was.
  PrepareHandling::ForEachStoreBlock(store, [&](std::size_t blockStart, std::size_t blockEnd) {
    for (const LiteralDelimiters& found : find(store.substr(blockStart, blockEnd - blockStart)))
      literals.push_back({blockStart + found.opening, blockStart + found.closing});
  });
  return ProtectLiterals(store, literals);
}

namespace {

bool IsTagWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

}  // namespace

std::vector<LiteralDelimiters> FindTagValues(std::string_view block, std::size_t& tagEnd) {
  std::vector<LiteralDelimiters> values;
  for (std::size_t at = 0; at < block.size(); ++at) {
    if (block[at] == '>') {
      tagEnd = at + 1;
      return values;
    }
    if (block[at] != '=') continue;
    std::size_t value = at + 1;
    while (value < block.size() && IsTagWhiteSpace(block[value])) ++value;
    if (value >= block.size() || (block[value] != '"' && block[value] != '\'')) continue;
    const std::size_t closing = block.find(block[value], value + 1);
    if (closing == std::string_view::npos) break;
    values.push_back({value, closing});
    at = closing;
  }
  // A tag that never ends is read as code, as it always was.
  tagEnd = 0;
  return {};
}

std::vector<LiteralDelimiters> FindElementLiterals(std::string_view block, LiteralFinder find) {
  std::size_t tagEnd = 0;
  std::vector<LiteralDelimiters> literals = FindTagValues(block, tagEnd);
  for (const LiteralDelimiters& found : find(block.substr(tagEnd)))
    literals.push_back({tagEnd + found.opening, tagEnd + found.closing});
  return literals;
}

}  // namespace SqueezerPasses
