#pragma once

// The passes the script, style-sheet and server-code squeezers share: each
// a fixed order of byte-exact replace-alls of literal patterns over the
// whole code (CR line ends), without tokenizer or parser. The squeezers
// choose which passes run from the settings and from containment tests.

#include <span>
#include <string>
#include <string_view>

#include "optimizers/BlankRuns.h"

namespace SqueezerPasses {

struct Replacement {
  std::string find, replacement;
};

// Each replacement (none longer than what it replaces) a byte-exact
// replace-all, in order.
std::string ReplaceEach(std::string code, std::span<const Replacement> replacements);

// Each replacement (one that drops blanks, as ReplaceAllKeepingTokensApart
// does) in order. One whose find holds a byte besides blanks that the code
// lacks is passed over without a search: no replacement writes a byte its
// find did not hold there, so no later code can hold that byte either.
std::string ReplaceEachKeepingTokensApart(std::string code, std::span<const Replacement> replacements);

// The code looks like PHP: it holds "?php" or "php" in double quotes
// followed by ">", or the name holds ".php"; letter case ignored.
bool IsPhpContext(std::string_view code, std::string_view name);

// With "All tabs" every TAB goes; otherwise, with "Remove waste white space
// and tabs", runs of TABs are halved in ten rounds (up to 1024 end as one).
std::string TabPass(std::string code);

// With "Remove waste white space and tabs", the blank-run pass: 49 rounds
// of `round`'s replace-alls, with blank strings of 49 blanks down to 1.
// Then one leading blank of every line but the first goes, and last the
// replace-alls of `singleBlanks` run with a blank string of one blank.
std::string BlankPasses(std::string code, std::span<const BlankRule> round,
                        std::span<const BlankRule> singleBlanks = {});
// The script squeezer's round: a run of blanks beside braces and "=", or
// after ";", ends as one blank; blank lines and leading blanks go.
inline constexpr BlankRule kScriptBlankRound[] = {
    BlanksBefore('}', 1), BlanksBefore('{', 1), BlanksAfter('{', 1), BlanksAfter('}', 1),  BlanksAfter(';', 1),
    BlanksAfter('=', 1),  BlanksBefore('=', 1), kBlankLine,          BlanksAfter('\r', 0),
};
// The style-sheet squeezer's round: blanks beside braces, and after ":" and
// ";", go; blank lines and leading blanks go.
inline constexpr BlankRule kStyleSheetBlankRound[] = {
    BlanksBefore('}', 0), BlanksBefore('{', 0), BlanksAfter('{', 0), BlanksAfter('}', 0),
    BlanksAfter(':', 0),  BlanksAfter(';', 0),  kBlankLine,          BlanksAfter('\r', 0),
};
// The same in PHP context, where blanks beside braces end as one and "{"
// gets one on each side.
inline constexpr BlankRule kPhpStyleSheetBlankRound[] = {
    BlanksBefore('}', 1), BlanksBefore('{', 1, true), BlanksAfter('{', 1), BlanksAfter('}', 1),
    BlanksAfter(':', 0),  BlanksAfter(';', 0),        kBlankLine,          BlanksAfter('\r', 0),
};

// Whether a line holds a comment opening, so that joining the next line to
// it would pull that line into the comment.
using CommentLine = bool (*)(std::string_view line);
// For code without line comments.
inline bool HoldsNoComment(std::string_view) { return false; }

// Lines that hold only "}", up to eight in a row, are joined, but not to a
// line for which `holdsComment` holds.
std::string BraceChainPasses(std::string code, CommentLine holdsComment);
// Pairs of CRs become one, then the brace chains are joined.
std::string ReturnPass(std::string code, CommentLine holdsComment);
// "} }" becomes "}}", twice.
std::string ClosingBracePairPass(std::string code);
// Pairs of CRs, taken from left to right, become one.
std::string DoubleReturnPass(std::string code);

}  // namespace SqueezerPasses
