#pragma once

// The one search loop behind every find, replace and field operation.
//
// A finder is built once per search text and can then be asked for
// occurrences from any offset without copying the text it searches, so a
// pass that walks a page occurrence by occurrence costs time linear in the
// page. A one-byte search text is found by memchr. One of up to 16 bytes (32
// when byte-exact) is found where its first and last bytes (either case of
// a letter when case is ignored) stand, 64 places at a time (128 on
// processors with AVX2), and compared there, which costs at most 32 byte
// comparisons per place. Longer byte-exact searches use glibc's memmem
// (Two-Way, linear), whose set-up costs more than a page of a few kilobytes
// takes to filter; longer searches that ignore case, and those beginning or
// ending with a byte that folds by the byte before it, run
// Knuth-Morris-Pratt over the bytes folded as CaseFolding.h says, which is
// linear too and keeps every offset exact.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

enum class CaseMode { IgnoreCase, Exact };

class TextFinder {
 public:
  static constexpr std::size_t npos = std::string_view::npos;

  TextFinder(std::string_view find, CaseMode mode);

  // The 0-based offset of the first occurrence that begins at `from` or
  // later, or npos. An empty search text is never found.
  std::size_t FindIn(std::string_view text, std::size_t from = 0) const;
  bool FoundIn(std::string_view text) const { return FindIn(text) != npos; }

  std::size_t Length() const { return find_.size(); }

  // Whether finding from an offset reads the byte before it: a search that
  // ignores case and begins with a byte that folds by the byte before it.
  // A caller that rewrites the text behind its search keeps such a finder
  // off the bytes it rewrote.
  bool ReadsBeforeStart() const {
    return way_ == Way::KnuthMorrisPratt && static_cast<unsigned char>(find_[0]) >= 0x80;
  }

 private:
  // How the search text is found, chosen when the finder is built.
  enum class Way { Never, Byte, ExactFilter, FoldedFilter, Memmem, KnuthMorrisPratt };

  std::size_t FindThroughFilter(std::string_view text, std::size_t from, bool folded) const;
  std::size_t FindFolded(std::string_view text, std::size_t from) const;
  std::size_t NextFirstByte(std::string_view text, std::size_t from) const;

  std::string find_;  // folded when case is ignored
  Way way_ = Way::Never;
  // KMP, for the searches the byte filter does not take: the longest proper
  // border of find_[0..j].
  std::vector<std::size_t> fallback_;
};

}  // namespace Platform
