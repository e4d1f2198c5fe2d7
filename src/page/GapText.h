// A text held with two gaps, each at the place of a recent deletion.
// Deleting at a gap only widens it, so a pass that deletes as it moves
// forward through a page costs time linear in the page; a deletion
// elsewhere first moves the nearer gap there, at the cost of the bytes in
// between. Two gaps let a walk delete at two places that both move forward,
// its own place and one behind it, without the gap swinging between them.
// Positions are 0-based offsets into the text as it stands, the gaps left
// out.
#pragma once

#include "platform/text/TextFinder.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace OptimizeModule {

class GapText {
 public:
  static constexpr std::size_t npos = std::string::npos;

  explicit GapText(std::string text);

  std::size_t Size() const { return buffer_.size() - GapLength(0) - GapLength(1); }
  char At(std::size_t pos) const { return buffer_[Physical(pos)]; }

  // The first occurrence that begins at `from` or later, also one that
  // spans a gap, or npos.
  std::size_t Find(const Platform::TextFinder& finder, std::size_t from) const;

  // The bytes from `from` up to `to` (not included), read in place: the
  // gaps are moved out of them, each to whichever end is nearer. The view
  // holds until the text next changes.
  std::string_view View(std::size_t from, std::size_t to);

  void Erase(std::size_t pos, std::size_t length);
  // Writes `bytes` over the text from `pos` on, keeping its length.
  void Overwrite(std::size_t pos, std::string_view bytes);

  // Remembers the byte at `pos` as marked: the mark moves with the text
  // and goes with a deletion of the byte.
  void Mark(std::size_t pos);

  // The whole text, the gaps closed and `marked` written over every byte
  // still marked.
  std::string Take(char marked = '\0') &&;

 private:
  struct Gap {
    std::size_t start, end;  // in the buffer
  };

  std::size_t GapLength(std::size_t gap) const { return gaps_[gap].end - gaps_[gap].start; }
  // Where the gap stands in the text.
  std::size_t GapAt(std::size_t gap) const { return gap == 0 ? gaps_[0].start : gaps_[1].start - GapLength(0); }
  std::size_t Physical(std::size_t pos) const;
  void MoveGapTo(std::size_t gap, std::size_t pos);
  void MoveBytes(std::size_t from, std::size_t to, std::size_t count);
  // The bytes from `from` up to `to`, copied across the gaps.
  std::string Copy(std::size_t from, std::size_t to) const;

  std::string buffer_;
  std::array<Gap, 2> gaps_;  // the first never stands behind the second
  // Beside each byte of the buffer, 1 where it is marked; moved along with
  // the buffer, and empty until the first mark.
  std::string marks_;
};

}  // namespace OptimizeModule
