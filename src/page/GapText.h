// A text held with a gap at the place of its last deletion. Deleting at the
// gap only widens it, so a pass that deletes as it moves forward through a
// page costs time linear in the page; a deletion elsewhere first moves the
// gap there, at the cost of the bytes in between. Positions are 0-based
// offsets into the text as it stands, the gap left out.
#pragma once

#include "platform/text/TextFinder.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace OptimizeModule {

class GapText {
 public:
  static constexpr std::size_t npos = std::string::npos;

  explicit GapText(std::string text);

  std::size_t Size() const { return buffer_.size() - GapLength(); }
  char At(std::size_t pos) const { return buffer_[Physical(pos)]; }

  // The first occurrence that begins at `from` or later, also one that
  // spans the gap, or npos.
  std::size_t Find(const Platform::TextFinder& finder, std::size_t from) const;

  // The bytes from `from` up to `to` (not included), read in place: the gap
  // is moved out of them, to whichever end is nearer. The view holds until
  // the text next changes.
  std::string_view View(std::size_t from, std::size_t to);

  void Erase(std::size_t pos, std::size_t length);
  // Writes `bytes` over the text from `pos` on, keeping its length.
  void Overwrite(std::size_t pos, std::string_view bytes);

  // The whole text, the gap closed.
  std::string Take() &&;

 private:
  std::size_t GapLength() const { return gapEnd_ - gapStart_; }
  std::size_t Physical(std::size_t pos) const { return pos < gapStart_ ? pos : pos + GapLength(); }
  void MoveGapTo(std::size_t pos);

  std::string buffer_;
  std::size_t gapStart_;
  std::size_t gapEnd_;
};

}  // namespace OptimizeModule
