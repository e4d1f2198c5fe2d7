#include "optimizers/BlankRuns.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>

#include "optimizers/ByteSearch.h"

namespace SqueezerPasses {
BlankRuns::BlankRuns(std::string_view code, std::span<const BlankRule> rules, std::size_t from, std::size_t to)
    : code_(code), from_(from), to_(to) {
  // Which neighbours make a run one that a rule may change, and the bytes
  // a rule puts a blank after.
  bool leftMatters[256] = {}, rightMatters[256] = {}, startsRun[256] = {};
  startsRun[static_cast<unsigned char>(' ')] = true;
  for (const BlankRule& rule : rules) {
    const auto beside = static_cast<unsigned char>(rule.beside);
    if (rule.kind == BlankRule::Kind::Before)
      rightMatters[beside] = true;
    else
      leftMatters[beside] = true;
    if (rule.blankAfterBeside) startsRun[beside] = true;
  }
  const bool onlyBlanksStartRuns =
      std::none_of(rules.begin(), rules.end(), [](const BlankRule& rule) { return rule.blankAfterBeside; });
  const auto byteAt = [code](std::size_t at) { return at < code.size() ? code[at] : '\0'; };
  // Room for a run every sixteen bytes, so that the runs are seldom moved
  // while they are found.
  runs_.reserve((to - from) / 16 + 1);
  for (std::size_t at = from; at < to; ++at) {
    if (onlyBlanksStartRuns) {
      at = NextOf(code.substr(0, to), at, ' ', ' ', ' ');
      if (at == to) break;
    } else if (!startsRun[static_cast<unsigned char>(code[at])]) {
      continue;
    }
    if (code[at] == ' ') {
      std::size_t end = at + 1;
      while (end < code.size() && code[end] == ' ') ++end;
      const char left = at > 0 ? code[at - 1] : '\0', right = byteAt(end);
      if (leftMatters[static_cast<unsigned char>(left)] || rightMatters[static_cast<unsigned char>(right)])
        runs_.push_back({.at = at, .length = end - at, .now = end - at, .left = left, .right = right});
      at = end - 1;
    } else if (byteAt(at + 1) != ' ') {
      // An empty run after the byte, where no blanks follow it.
      runs_.push_back({.at = at + 1, .left = code[at], .right = byteAt(at + 1)});
    }
  }
  for (std::size_t index = 1; index < runs_.size(); ++index) {
    const Run &before = runs_[index - 1], &run = runs_[index];
    if (run.left == '\r' && before.at + before.length + 1 == run.at) {
      runs_[index].sharesLineEndWith = static_cast<std::ptrdiff_t>(index - 1);
      runs_[index - 1].sharedBy = static_cast<std::ptrdiff_t>(index);
    }
  }
}

BlankRuns::RulesByNeighbour::RulesByNeighbour(std::span<const BlankRule> rules) {
  assert(rules.size() <= 16);
  for (std::size_t rule = 0; rule < rules.size(); ++rule) {
    const auto bit = static_cast<std::uint16_t>(1U << rule);
    const auto beside = static_cast<unsigned char>(rules[rule].beside);
    switch (rules[rule].kind) {
      case BlankRule::Kind::Before:
        before_[beside] |= bit;
        break;
      case BlankRule::Kind::After:
        after_[beside] |= bit;
        break;
      case BlankRule::Kind::BlankLine:
        blankLine_ |= bit;
        break;
    }
  }
}

void BlankRuns::Apply(std::size_t index, std::size_t blanks, std::span<const BlankRule> rules,
                      const RulesByNeighbour& byNeighbour) {
  Run& run = runs_[index];
  Run* const next = index + 1 < runs_.size() ? &runs_[index + 1] : nullptr;
  // Blanks the run before added are counted after the rule that added them.
  std::uint32_t reads = byNeighbour.For(run.left, run.right);
  if (run.addedBlanks > 0) reads |= std::uint32_t{1} << run.addedAfterRule;
  for (; reads != 0; reads &= reads - 1) {
    const auto rule = static_cast<std::size_t>(std::countr_zero(reads));
    const BlankRule& each = rules[rule];
    switch (each.kind) {
      case BlankRule::Kind::Before:
        if (run.right == each.beside && run.now >= blanks) {
          run.now = run.now - blanks + each.blanksKept;
          // The run after `beside` is next: the constructor made one there.
          if (each.blankAfterBeside && next != nullptr) {
            next->addedBlanks += 1;
            next->addedAfterRule = static_cast<std::uint32_t>(rule);
          }
        }
        break;
      case BlankRule::Kind::After:
        if (run.left == each.beside && run.now >= blanks) run.now = run.now - blanks + each.blanksKept;
        break;
      case BlankRule::Kind::BlankLine:
        // The match before took the CR this run begins with.
        if (run.left == '\r' && run.right == '\r' && run.now == blanks && run.lineStartTakenInRound != blanks) {
          run.now = 0;
          run.lineEndDropped = true;
          // The run after the dropped CR now shares the one before this run.
          if (run.sharedBy >= 0) {
            runs_[run.sharedBy].lineStartTakenInRound = static_cast<std::uint32_t>(blanks);
            runs_[run.sharedBy].sharesLineEndWith = run.sharesLineEndWith;
          }
          if (run.sharesLineEndWith >= 0) runs_[run.sharesLineEndWith].sharedBy = run.sharedBy;
          run.sharesLineEndWith = run.sharedBy = -1;
        }
        break;
    }
    if (run.addedBlanks > 0 && run.addedAfterRule == rule) {
      run.now += run.addedBlanks;
      run.addedBlanks = 0;
    }
  }
  // A blank line emptied by a rule keeps both its CRs: the next run no
  // longer shares one with a run before it.
  if (run.now == 0 && !run.lineEndDropped && (run.sharedBy >= 0 || run.sharesLineEndWith >= 0)) {
    if (run.sharedBy >= 0) runs_[run.sharedBy].sharesLineEndWith = -1;
    if (run.sharesLineEndWith >= 0) runs_[run.sharesLineEndWith].sharedBy = -1;
    run.sharesLineEndWith = run.sharedBy = -1;
  }
}

void BlankRuns::ApplyRounds(std::size_t longest, std::size_t shortest, std::span<const BlankRule> rules,
                            void (*afterEachRound)()) {
  shortest = std::max<std::size_t>(shortest, 1);
  if (longest < shortest) return;
  // The rounds above the longest run read nothing; with no run as long as
  // the last round's blank string, that round alone is left.
  std::size_t longestRun = 0;
  for (const Run& run : runs_) longestRun = std::max(longestRun, run.now);
  longestRun = std::min(longestRun, longest);
  if (longestRun >= shortest) ApplyRoundsByGroup(longest, shortest, rules);
  // What a round leaves is seen by no one before the last round is done,
  // so the yields after the rounds come last.
  if (afterEachRound == nullptr) return;
  for (std::size_t blanks = std::max(longestRun, shortest); blanks >= shortest; --blanks) afterEachRound();
}

// Two runs are tied when a CR alone lies between them, which they may
// share, or when a rule may put blanks in the second. Runs not tied never
// read or change each other, so each group of tied runs goes through the
// rounds on its own.
void BlankRuns::ApplyRoundsByGroup(std::size_t longest, std::size_t shortest, std::span<const BlankRule> rules) {
  const RulesByNeighbour byNeighbour(rules);
  bool addsBlankAfter[256] = {};
  for (const BlankRule& rule : rules)
    if (rule.blankAfterBeside) addsBlankAfter[static_cast<unsigned char>(rule.beside)] = true;
  const auto tiedToNext = [&](std::size_t index) {
    const Run &run = runs_[index], &next = runs_[index + 1];
    return (next.left == '\r' && next.at == run.at + run.length + 1) ||
           addsBlankAfter[static_cast<unsigned char>(run.right)];
  };
  for (std::size_t first = 0; first < runs_.size();) {
    std::size_t end = first + 1;
    while (end < runs_.size() && tiedToNext(end - 1)) ++end;
    if (end - first > 1) {
      ApplyRoundsTo(first, end, longest, shortest, rules, byNeighbour);
    } else if (byNeighbour.For(runs_[first].left, runs_[first].right) != 0) {
      // A run on its own, which a rule may change: each round at most its
      // length reads it.
      const Run& run = runs_[first];
      for (std::size_t blanks = std::min(run.now, longest); blanks >= shortest; blanks = std::min(blanks - 1, run.now))
        Apply(first, blanks, rules, byNeighbour);
    }
    first = end;
  }
}

// Each round reads the group's runs in the order of the code: those at
// least as long as its blank string, each lengthened one right after the
// run before it. No run's length changes before the round reads it, so
// the rounds above the longest run left read nothing and are passed over.
void BlankRuns::ApplyRoundsTo(std::size_t first, std::size_t end, std::size_t longest, std::size_t shortest,
                              std::span<const BlankRule> rules, const RulesByNeighbour& byNeighbour) {
  std::size_t longestRun = 0;
  for (std::size_t index = first; index < end; ++index) longestRun = std::max(longestRun, runs_[index].now);
  for (std::size_t blanks = std::min(longestRun, longest); blanks >= shortest;) {
    bool readBefore = false;
    longestRun = 0;
    for (std::size_t index = first; index < end; ++index) {
      const Run& run = runs_[index];
      readBefore = run.now >= blanks || (readBefore && run.addedBlanks > 0);
      if (readBefore) Apply(index, blanks, rules, byNeighbour);
      longestRun = std::max(longestRun, run.now);
    }
    blanks = std::min(blanks - 1, longestRun);
  }
}

std::size_t BlankRuns::PieceEnd(std::string_view code, std::size_t from, std::size_t size) {
  for (std::size_t at = from + size; at < code.size(); ++at)
    if (code[at] != ' ' && code[at] != '\r' && code[at] != '{') return at + 1;
  return code.size();
}

std::size_t BlankRuns::Size() const {
  std::size_t size = to_ - from_;
  for (const Run& run : runs_) size = size + run.now - run.length - (run.lineEndDropped ? 1 : 0);
  return size;
}

void BlankRuns::WriteTo(char* out) const {
  std::size_t done = from_;
  // A run the rules left as it was is copied with the code around it, and
  // code that has not moved is not copied.
  const auto copy = [this, &out](std::size_t from, std::size_t to) {
    if (out != code_.data() + from) std::memmove(out, code_.data() + from, to - from);
    out += to - from;
  };
  for (const Run& run : runs_) {
    if (run.now == run.length && !run.lineEndDropped) continue;
    copy(done, run.at);
    std::memset(out, ' ', run.now);
    out += run.now;
    done = run.at + run.length + (run.lineEndDropped ? 1 : 0);
  }
  copy(done, to_);
}

}  // namespace SqueezerPasses
