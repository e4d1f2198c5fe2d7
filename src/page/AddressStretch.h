// One run of the bytes an e-mail address can hold, around at least one
// "@", and the windows of it that addresses replaced so far took. An
// address holds exactly one "@", and what is written in its place holds
// none and ends every run of address bytes, so an occurrence of an address
// is a window of the run as it was, around one "@", that touches no window
// replaced before. The windows around each "@" are indexed by their bytes,
// one index per shape of address (where its "@" stands, how long it is):
// replacing an address costs its occurrences, not the run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "page/NumberedStringSlots.h"

namespace OptimizeModule {

class AddressStretch {
 public:
  // A view of the run: its text must outlive the stretch.
  explicit AddressStretch(std::string_view text);
  AddressStretch(const AddressStretch&) = delete;
  AddressStretch& operator=(const AddressStretch&) = delete;

  // The run as it was, before any replacement.
  std::string_view Text() const { return text_; }

  // Takes every occurrence of `address`, which is the window around the
  // "@" numbered `number` (the run's "@"s counted from 0), as a byte-exact
  // replace-all over the run as it stands would: left to right, none
  // overlapping the one taken before it.
  void Replace(std::size_t number, std::string_view address);

  // Where the next "@" that no replacement took stands, at or after
  // `from`, and the bytes around it that an address holding it may take:
  // from `from` or the end of a window taken before it, up to the next "@"
  // or the next window taken. `cursor` is the caller's place among the
  // "@"s; `from` never goes back between calls.
  struct Reach {
    std::size_t begin, at, end;
  };
  std::optional<Reach> ReachFrom(std::size_t from, std::size_t& cursor) const;

  // The place of the "@" numbered `number`.
  std::size_t At(std::size_t number) const { return ats_[number]; }
  // The numbers of the "@"s that no replacement took.
  std::vector<std::size_t> PlainAts() const;

  // Lets the indexes of the windows go, once every replacement is made; a
  // later one builds them again.
  void DropIndexes() { windows_.clear(); }

  // The run in order, as pieces: `visit(piece, taken)` for each window
  // taken and each stretch of bytes between them.
  template <class Visit>
  void ForEachPiece(const Visit& visit) const {
    std::size_t done = 0;
    for (const Window& window : taken_) {
      if (window.end == 0) continue;
      if (window.begin > done) visit(text_.substr(done, window.begin - done), false);
      visit(text_.substr(window.begin, window.end - window.begin), true);
      done = window.end;
    }
    if (done < text_.size()) visit(text_.substr(done), false);
  }

 private:
  struct Window {
    std::size_t begin, end;
  };
  // The windows of one shape: a slot holds the number of the first "@" of
  // the windows that read alike, and for each "@" the next one whose
  // window reads the same and whether one before it does. Numbers are 32
  // bits, less one for a flag: a run holds fewer than 2^31 "@"s.
  struct WindowIndex {
    std::size_t before, length;
    NumberedStringSlots slots;
    std::vector<std::uint32_t> next;
  };

  bool Taken(std::size_t at) const { return taken_[at].end != 0; }
  WindowIndex& WindowsOfShape(std::size_t before, std::size_t length);
  std::string_view WindowAt(const WindowIndex& index, std::size_t at) const;
  // The slot of the windows that read `window`, or the empty slot where
  // they would go.
  std::uint32_t& SlotOf(WindowIndex& index, std::string_view window) const;

  std::string_view text_;
  std::vector<std::size_t> ats_;  // the places of the "@"s
  std::vector<Window> taken_;     // by "@"; an empty end for none
  std::map<std::pair<std::size_t, std::size_t>, WindowIndex> windows_;
};

}  // namespace OptimizeModule
