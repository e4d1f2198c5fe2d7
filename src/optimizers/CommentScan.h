#pragma once

// How the comment passes walk through the code: once, from left to right,
// writing what stays into the front of the same buffer, so that removing a
// comment never moves the rest of the code and no search starts again from
// the start of a line or of the code.

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/TextFinder.h"

namespace OptimizeModule::CommentScan {

inline constexpr char CR = '\r';
inline constexpr char TAB = '\t';
inline constexpr std::size_t npos = std::string::npos;

inline bool IsBlankTabOrCr(char c) { return c == ' ' || c == TAB || c == CR; }

// Whether a text in double quotes, apostrophes or backticks is open, as
// read from the start of the line (backslash escapes counted).
struct QuoteState {
  char quote = 0;
  bool escaped = false;

  // Read for every byte the passes keep, so in line.
  void Read(char c);
  // The offset of the first byte at or after `from` that may change the
  // state, or the code's size: outside a quoted text only a quote does (a
  // CR leaves it as it is); inside one, a backslash, its quote or a CR;
  // after a backslash, any byte.
  std::size_t NextChange(std::string_view code, std::size_t from) const;
  // Reads code[from, to), stepping over the bytes that change nothing.
  void ReadSpan(std::string_view code, std::size_t from, std::size_t to);
  bool operator==(const QuoteState&) const = default;
};

inline void QuoteState::Read(char c) {
  if (c == CR) {
    *this = {};
  } else if (escaped) {
    escaped = false;
  } else if (quote == 0) {
    if (c == '"' || c == '\'' || c == '`') quote = c;
  } else if (c == '\\') {
    escaped = true;
  } else if (c == quote) {
    quote = 0;
  }
}

// The code as a pass sees it: the text already decided in front of the
// cursor (kept), the text not yet looked at behind it. Offsets are those of
// the buffer; the text behind the cursor stands where it stood in the code.
class CommentCursor {
 public:
  // With `tracksQuotes`, Quoted() answers for the cursor's place.
  CommentCursor(std::string& code, bool tracksQuotes);

  std::string_view Buffer() const { return code_; }
  std::size_t Cursor() const { return cursor_; }
  // Rises each time bytes are put back behind the cursor, which changes
  // the text there: answers found before then no longer hold.
  std::size_t Epoch() const { return epoch_; }
  // The byte in front of the cursor; 0 at the start of the code.
  char Before() const { return kept_ == 0 ? 0 : code_[kept_ - 1]; }
  bool FollowsBlankTabOrCr() const { return kept_ > 0 && IsBlankTabOrCr(code_[kept_ - 1]); }
  // Whether the cursor stands inside a quoted text begun on its line.
  bool Quoted() const { return quotes_.quote != 0; }

  // The first occurrence at or after `from` (at or after the cursor), or
  // npos. Searches that ask again for a later `from` reuse the answer.
  class Search {
   public:
    Search(std::string_view find, Platform::CaseMode mode) : finder_(find, mode) {}
    std::size_t FindFrom(const CommentCursor& cursor, std::size_t from);

   private:
    Platform::TextFinder finder_;
    std::size_t epoch_ = npos, from_ = 0, found_ = npos;
  };
  // The next CR at or after `from`.
  std::size_t LineEnd(std::size_t from) { return lineEnds_.FindFrom(*this, from); }

  // Keeps the text from the cursor up to `at`, or one byte.
  void KeepUpTo(std::size_t at);
  void KeepOne() { KeepUpTo(cursor_ + 1); }
  // Removes the text from the cursor up to `end`.
  void DropUpTo(std::size_t end) { cursor_ = end; }
  // Puts the last `count` kept bytes (fewer at the start) back behind the
  // cursor, to be looked at again with what follows them now.
  void StepBack(std::size_t count);
  // Keeps the rest and leaves the result in the code.
  void Finish();

 private:
  // Reads the quote state on over the bytes from the cursor up to `at`.
  void ReadQuotes(std::size_t at);

  // The quote state before every kStride-th kept byte, from which a step
  // back reads the state again over a few bytes.
  static constexpr std::size_t kStride = 64;

  std::string& code_;
  std::size_t kept_ = 0, cursor_ = 0;
  std::size_t epoch_ = 0;
  bool tracksQuotes_;
  QuoteState quotes_;  // after the kept text
  std::vector<QuoteState> checkpoints_{QuoteState{}};
  Search lineEnds_{std::string_view("\r", 1), Platform::CaseMode::Exact};
};

// What becomes of a line comment: it stays, it goes up to its line end,
// or it goes with its line end, and the two bytes before it are looked at
// again with the next line.
enum class LineCommentFate { Stays, Goes, GoesWithLineEnd };

// Walks through the openings of line comments once, left to right, and
// asks `fate` about each, with the cursor standing at the opening and the
// offset of its end, its line end unless `fate` puts it earlier. An
// opening with no line end after it ends the walk, as no later one has one
// either. Yields after every opening.
void RemoveLineComments(std::string& code, std::string_view opening, bool tracksQuotes,
                        const std::function<LineCommentFate(CommentCursor& cursor, std::size_t& end)>& fate);

// The texts whose presence keeps a comment: `exact` (byte for byte) and
// `ignoringCase` ("Copyright" say), each with its finder, built once for
// every walk of the pass that keeps comments by them.
class KeepWords {
 public:
  KeepWords(std::initializer_list<std::string_view> exact, std::initializer_list<std::string_view> ignoringCase);

 private:
  friend class KeepTexts;
  std::vector<Platform::TextFinder> finders_;
};

// Whether the text between two offsets behind the cursor holds one of the
// words: such a comment stays. For a line the last occurrence of each is
// found once.
class KeepTexts {
 public:
  explicit KeepTexts(const KeepWords& words) : words_(words), last_(words.finders_.size(), npos) {}
  bool HeldBetween(const CommentCursor& cursor, std::size_t from, std::size_t to);

 private:
  const KeepWords& words_;
  std::vector<std::size_t> last_;  // each word's last occurrence in the text looked at
  std::size_t epoch_ = npos, from_ = npos, to_ = npos;
};

}  // namespace OptimizeModule::CommentScan
