#pragma once

// The framework's regular expressions, over PCRE2 (8-bit, no UTF mode, so
// every offset counts bytes as the string functions do).
//
// Line ends: CR, LF and CR LF all end a line for "^", "$" and ".", since the
// system's texts end their lines with CR.
// A pattern is compiled, with PCRE2's JIT where the machine has it, the
// first time it is used and again only after the pattern or the options
// changed, so a pass that keeps one RegEx compiles once.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// A pattern that does not compile, or a match that PCRE2 gave up on (for
// instance on its backtracking limit): never reported as "no match".
class RegExException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct RegExOptions {
  bool CaseSensitive = false;
  bool Greedy = true;
  bool ReplaceAllMatches = false;
  // Off: "^" and "$" also match at every line start and end.
  bool TreatTargetAsOneLine = false;
  bool DotMatchAll = false;
};

class RegExMatch {
 public:
  // Sub-expression 0 is the whole match, then one per group of the pattern.
  int SubExpressionCount() const { return static_cast<int>(subExpressions_.size()); }
  // The text of sub-expression i; empty for a group that took no part.
  const std::string& SubExpressionString(int i) const;
  // The 0-based byte offset of sub-expression i in the searched text; -1
  // for a group that took no part.
  std::int64_t SubExpressionStartB(int i) const;

 private:
  friend class RegEx;
  struct SubExpression {
    std::string text;
    std::int64_t start;
  };
  std::vector<SubExpression> subExpressions_;
};

class RegEx {
 public:
  std::string SearchPattern;
  // "\0" to "\9" and "$0" to "$9" stand for that sub-expression's text;
  // every other character is taken as it is.
  std::string ReplacementPattern;
  RegExOptions Options;

  // The first match that begins at byte offset `start` or later.
  std::optional<RegExMatch> Search(std::string_view target, std::size_t start = 0) const;

  // The target with the first match at or after `start` (or every such match
  // when Options.ReplaceAllMatches is set) replaced. Matches are found in
  // one scan over the original target; a replacement is never searched.
  std::string Replace(std::string_view target, std::size_t start = 0) const;

 private:
  class Compiled;
  const Compiled& Code() const;

  mutable std::shared_ptr<const Compiled> compiled_;
};

}  // namespace Platform
