#pragma once

// The blank passes of the squeezers are rounds of byte-exact replace-alls,
// each of a blank string of one length beside one byte: "   }" becomes
// " }", CR "   " CR becomes CR. Run as written, 49 rounds of nine
// replace-alls each read the whole code hundreds of times. Their effect is
// local to each run of blanks: a run's two neighbours never change, no
// runs ever merge, and only two things tie runs together. A blank line's
// run and the next one share the CR between them, so CR b CR matches the
// first of them only; and a rule that puts a blank after a byte lengthens
// the run that follows it. BlankRuns follows every run through the rounds
// with those ties and writes the code once, byte for byte as the
// replace-alls would. A run that nothing ties goes through the rounds on
// its own, a group of tied runs together, and each passes over the rounds
// above its longest run, so the work grows with the blanks of the code,
// not with the rounds.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace SqueezerPasses {

// One replace-all of a round whose blank string is b.
struct BlankRule {
  enum class Kind {
    Before,     // b + beside
    After,      // beside + b
    BlankLine,  // CR + b + CR, which becomes CR
  };
  Kind kind = Kind::BlankLine;
  char beside = '\r';
  // Before and After: the replacement is `beside` with this many blanks
  // (0 or 1) where b stood.
  std::size_t blanksKept = 0;
  // Before only: the replacement also has a blank after `beside`.
  bool blankAfterBeside = false;
};

constexpr BlankRule BlanksBefore(char beside, std::size_t blanksKept, bool blankAfterBeside = false) {
  return {BlankRule::Kind::Before, beside, blanksKept, blankAfterBeside};
}
constexpr BlankRule BlanksAfter(char beside, std::size_t blanksKept) {
  return {BlankRule::Kind::After, beside, blanksKept, false};
}
inline constexpr BlankRule kBlankLine{};

class BlankRuns {
 public:
  // The runs of blanks of code[from, to) that a rule of `rules` may change,
  // and an empty run after every byte that one of them may put a blank
  // after. Runs on either side of a byte that is no blank, CR or "{" are
  // never tied, so code can be taken a piece at a time (PieceEnd).
  BlankRuns(std::string_view code, std::span<const BlankRule> rules, std::size_t from, std::size_t to);
  // Where a piece of about `size` bytes from `from` may end.
  static std::size_t PieceEnd(std::string_view code, std::size_t from, std::size_t size);

  // Rounds with blank strings of `longest` blanks down to `shortest`, each
  // the rules in order, calling `afterEachRound` (when given) for each
  // round from the longest run's length down.
  void ApplyRounds(std::size_t longest, std::size_t shortest, std::span<const BlankRule> rules,
                   void (*afterEachRound)() = nullptr);
  // The size of the piece with its runs as they now stand, and the piece
  // written to `out`, which may be where it was read from or before.
  std::size_t Size() const;
  void WriteTo(char* out) const;

 private:
  struct Run {
    std::size_t at = 0, length = 0;  // in the code as passed
    std::size_t now = 0;
    // The runs before and after, when only a CR lies between; -1 for none.
    std::ptrdiff_t sharesLineEndWith = -1, sharedBy = -1;
    char left = '\0', right = '\0';  // '\0': the code's start or end
    bool lineEndDropped = false;
    std::uint32_t lineStartTakenInRound = 0;  // by the run before's CR b CR
    std::uint32_t addedBlanks = 0;            // by the run before, after the rule below
    std::uint32_t addedAfterRule = 0;
  };

  // The rules of a call (at most 16) that may read a run, one bit each in
  // their order, by the run's neighbours: those never change, so Apply
  // passes over every other rule, which could not match the run.
  class RulesByNeighbour {
   public:
    explicit RulesByNeighbour(std::span<const BlankRule> rules);
    std::uint32_t For(char left, char right) const {
      return before_[static_cast<unsigned char>(right)] | after_[static_cast<unsigned char>(left)] |
             (left == '\r' && right == '\r' ? blankLine_ : 0);
    }

   private:
    std::uint16_t before_[256] = {}, after_[256] = {}, blankLine_ = 0;
  };

  void Apply(std::size_t index, std::size_t blanks, std::span<const BlankRule> rules,
             const RulesByNeighbour& byNeighbour);
  void ApplyRoundsByGroup(std::size_t longest, std::size_t shortest, std::span<const BlankRule> rules);
  // The rounds for the runs [first, end), tied to no run outside them.
  void ApplyRoundsTo(std::size_t first, std::size_t end, std::size_t longest, std::size_t shortest,
                     std::span<const BlankRule> rules, const RulesByNeighbour& byNeighbour);

  std::string_view code_;
  std::size_t from_, to_;
  std::vector<Run> runs_;
};

}  // namespace SqueezerPasses
