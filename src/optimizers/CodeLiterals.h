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

// Strings in apostrophes or double quotes (not across an unescaped line
// end), template literals with what their "${...}" hold, and regular
// expressions where an operand may begin; comments are passed over.
std::vector<LiteralDelimiters> FindScriptLiterals(std::string_view code);
ProtectedCode ProtectScriptLiterals(std::string_view code);
// Strings in apostrophes or double quotes; comments are passed over.
std::vector<LiteralDelimiters> FindStyleSheetStrings(std::string_view code);
ProtectedCode ProtectStyleSheetStrings(std::string_view code);

// What the same scans find, and the text of every comment they pass over,
// given as a literal's inside is: by the offsets of the marker's last byte
// and of the byte behind the text (its line end, its "*/", or the end of
// the code). Both in code order.
struct LiteralsAndComments {
  std::vector<LiteralDelimiters> literals, comments;
};
LiteralsAndComments FindScriptLiteralsAndComments(std::string_view code);
LiteralsAndComments FindStyleSheetStringsAndComments(std::string_view code);

// The literals found by a scan, left to right and apart.
ProtectedCode ProtectLiterals(std::string_view code, const std::vector<LiteralDelimiters>& literals);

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
