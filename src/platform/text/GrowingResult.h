// A result that a pass builds beside its text, piece by piece. It is made
// at the text's size; where the pieces come out longer than what they
// replace, a result of a megabyte or more grows by an eighth at a time
// instead of doubling as a string does. For a large page the difference is
// the peak memory: a block twice the page's size fits none of the holes
// that the passes before it left, so the heap would take it anew on top of
// them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Platform {

// Gives `result` room for `needed` bytes.
void MakeRoomInResult(std::string& result, std::size_t needed, std::size_t textSize);

// Appends `piece` to `result`, a result built from a text of `textSize`
// bytes.
inline void AppendToResult(std::string& result, std::string_view piece, std::size_t textSize) {
  const std::size_t needed = result.size() + piece.size();
  if (needed > result.capacity()) MakeRoomInResult(result, needed, textSize);
  result.append(piece);
}

}  // namespace Platform
