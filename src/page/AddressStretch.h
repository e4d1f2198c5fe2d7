// One run of the bytes an e-mail address can hold, around at least one
// "@", and the windows of it that addresses replaced so far took. An
// address holds exactly one "@", and what is written in its place holds
// none and ends every run of address bytes, so an occurrence of an address
// is a window of the run as it was, around one "@", that touches no window
// replaced before. The windows around each "@" are chained by their
// bytes, once per shape of address (where its "@" stands, how long it is):
// replacing an address costs its occurrences, not the run. A long run may
// hold hundreds of thousands of "@"s and a dozen shapes, so a shape keeps
// four bytes and a bit for each "@", and the table that chains them is let
// go once they are chained.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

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
  // "@" numbered `number` (the run's "@"s counted from 0) and shorter than
  // 256 bytes, as a byte-exact replace-all over the run as it stands would:
  // left to right, none overlapping the one taken before it.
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

  // Lets the chains of the windows go, once every replacement is made; a
  // later one builds them again.
  void DropIndexes() { chains_.clear(); }

  // The run in order, as pieces: `visit(piece, taken)` for each window
  // taken and each stretch of bytes between them.
  template <class Visit>
  void ForEachPiece(const Visit& visit) const {
    std::size_t done = 0;
    for (std::size_t i = 0; i < taken_.size(); ++i) {
      if (!Taken(i)) continue;
      const std::size_t begin = TakenBegin(i);
      if (begin > done) visit(text_.substr(done, begin - done), false);
      visit(text_.substr(begin, taken_[i].length), true);
      done = TakenEnd(i);
    }
    if (done < text_.size()) visit(text_.substr(done), false);
  }

 private:
  // A window taken, by where its "@" stands in it and its length; an
  // address is short, so two bytes tell it.
  struct Window {
    std::uint8_t before = 0, length = 0;
  };
  // The windows of one shape that read alike, chained by the numbers of
  // their "@"s in order: beside each "@", the next one whose window reads
  // the same or, beside the last, flagged, the first. Numbers are 32 bits,
  // less one for the flag: a run holds fewer than 2^31 "@"s.
  struct WindowChains {
    std::vector<std::uint32_t> next;
    // By the first "@" of a chain, whether its address was replaced: its
    // windows are read no more.
    std::vector<bool> spent;
  };

  bool Taken(std::size_t at) const { return taken_[at].length != 0; }
  std::size_t TakenBegin(std::size_t at) const { return ats_[at] - taken_[at].before; }
  std::size_t TakenEnd(std::size_t at) const { return TakenBegin(at) + taken_[at].length; }
  std::string_view WindowAt(std::size_t before, std::size_t length, std::size_t at) const {
    return text_.substr(ats_[at] - before, length);
  }
  WindowChains& ChainsOfShape(std::size_t before, std::size_t length);
  WindowChains ChainWindows(std::size_t before, std::size_t length) const;

  std::string_view text_;
  std::vector<std::size_t> ats_;  // the places of the "@"s
  std::vector<Window> taken_;     // by "@"; an empty length for none
  std::map<std::pair<std::size_t, std::size_t>, WindowChains> chains_;
};

}  // namespace OptimizeModule
