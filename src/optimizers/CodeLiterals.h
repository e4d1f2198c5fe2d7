#pragma once

// The squeezers' passes are literal patterns that know nothing of strings:
// left alone they would squeeze the blanks of a text shown to the user or
// of a regular expression. So the inside of every string, template and
// regular-expression literal of a script, and of every string of a style
// sheet, waits behind a stand-in while the passes run: an escape byte and
// "4", which no pass matches. The quotes and slashes around it stay in
// the code, so the passes see the same neighbours as before. An escape
// byte that the code holds itself is written as escape and "0", so no
// text of the code is ever taken for a stand-in; other stand-ins of the
// same form keep protected slashes (SlashProtection.h).

#include <string>
#include <string_view>
#include <vector>

namespace SqueezerPasses {

inline constexpr char kStandInEscape = '\x01';
inline constexpr char kEscapeItself = '0';
inline constexpr char kLiteralDigit = '4';

struct ProtectedCode {
  std::string code;
  std::vector<std::string_view> literals;  // views into the code as it was passed
};

// Finds the literals of a kind of code and hides them.
using LiteralScan = ProtectedCode (*)(std::string_view code);

// The offsets of a literal's opening and closing delimiters.
struct LiteralDelimiters {
  std::size_t opening, closing;
};

// Finds the literals of a kind of code, left to right and apart.
using LiteralFinder = std::vector<LiteralDelimiters> (*)(std::string_view code);

// A comment as its language reads it: from its opening mark to `end`
// (its line end, or just behind its "*/"), its text between `textBegin`
// and `textEnd`, without the marks.
struct CommentSpan {
  std::size_t opening, textBegin, textEnd, end;
};
// The comment that opens at `opening` with a mark of `markLength` bytes
// and ends at `end`.
CommentSpan CommentAt(std::string_view code, std::size_t opening, std::size_t end, std::size_t markLength);

// Strings in apostrophes or double quotes (not across an unescaped line
// end), template literals with what their "${...}" hold, and regular
// expressions where an operand may begin; comments are passed over, and
// listed in `comments` when it is given.
std::vector<LiteralDelimiters> FindScriptLiterals(std::string_view code);
std::vector<LiteralDelimiters> FindScriptLiterals(std::string_view code, std::vector<CommentSpan>* comments);
ProtectedCode ProtectScriptLiterals(std::string_view code);
// Strings in apostrophes or double quotes; comments are passed over, and
// listed in `comments` when it is given. A comment that holds a platform's
// header fields (PlatformHeaders.h) is data as a string is, and listed
// with the strings.
std::vector<LiteralDelimiters> FindStyleSheetStrings(std::string_view code);
std::vector<LiteralDelimiters> FindStyleSheetStrings(std::string_view code, std::vector<CommentSpan>* comments);
ProtectedCode ProtectStyleSheetStrings(std::string_view code);

// The literals found by a scan, left to right and apart.
ProtectedCode ProtectLiterals(std::string_view code, const std::vector<LiteralDelimiters>& literals);

// Writes a code with stand-ins, left to right: the code's own escape bytes
// escaped, a literal's inside behind one stand-in, and single bytes behind
// stand-ins of their own digit, which give them back without a list.
class StandInWriter {
 public:
  explicit StandInWriter(std::string_view code) : code_(code) { result_.code.reserve(code.size()); }

  // Copies the code up to `end`.
  void CopyUpTo(std::size_t end);
  // Hides what lies between the delimiters at `opening` and `closing`.
  void Protect(std::size_t opening, std::size_t closing);
  // Writes the byte at `at` as the stand-in with `digit`.
  void StandInFor(std::size_t at, char digit);
  std::size_t Done() const { return done_; }
  ProtectedCode Finish();

 private:
  std::string_view code_;
  std::size_t done_ = 0;
  ProtectedCode result_;
};

// What either scan found, left to right and apart: where one stretch
// reaches into another, the two are taken as one.
std::vector<LiteralDelimiters> JoinLiterals(std::vector<LiteralDelimiters> some,
                                            const std::vector<LiteralDelimiters>& others);

// Puts the literals back, in order, and the code's own escape bytes; and
// for other stand-ins the text `otherStandIn` gives for their digit, where
// it gives one.
std::string RestoreLiterals(std::string_view code, const std::vector<std::string_view>& literals,
                            std::string_view (*otherStandIn)(char digit) = nullptr);

}  // namespace SqueezerPasses
