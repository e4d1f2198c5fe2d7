#pragma once

// The passes the script, style-sheet and server-code squeezers share: each
// a fixed order of byte-exact replace-alls of literal patterns over the
// whole code (CR line ends), without tokenizer or parser. The squeezers
// choose which passes run from the settings and from containment tests.

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace SqueezerPasses {

struct Replacement {
  std::string find, replacement;
};

// Each replacement a byte-exact replace-all, in order.
std::string ReplaceEach(std::string code, std::span<const Replacement> replacements);

// The code looks like PHP: it holds "?php" or "php" in double quotes
// followed by ">", or the name holds ".php"; letter case ignored.
bool IsPhpContext(std::string_view code, std::string_view name);

// With "All tabs" every TAB goes; otherwise, with "Remove waste white space
// and tabs", runs of TABs are halved in ten rounds (up to 1024 end as one).
std::string TabPass(std::string code);

// The replacements of one round of the blank-run pass, for the blank string
// of the round and the code as it stands when the round starts.
using BlankRound = std::function<std::vector<Replacement>(std::string_view code, std::string_view blanks)>;
// 49 rounds with blank strings of 49 blanks down to 1, yielding after each.
std::string BlankRunPass(std::string code, const BlankRound& round);
// The script squeezer's round: a run of blanks beside braces and "=", or
// after ";", ends as one blank; blank lines and leading blanks go.
std::vector<Replacement> ScriptBlankRound(std::string_view code, std::string_view blanks);

// One leading blank of every line but the first goes.
std::string LineStartBlankPass(std::string code);
// How a pass joins a line to the next: a byte-exact replace-all, or one
// that leaves the lines of protected comments alone.
using LineJoin = std::string (*)(std::string_view code, std::string_view find, std::string_view replacement);

// Lines that hold only "}", up to eight in a row, are joined.
std::string BraceChainPasses(std::string code, LineJoin join);
// Pairs of CRs become one, then the brace chains are joined.
std::string ReturnPass(std::string code, LineJoin join);
// "} }" becomes "}}", twice.
std::string ClosingBracePairPass(std::string code);
// Pairs of CRs, taken from left to right, become one.
std::string DoubleReturnPass(std::string code);

}  // namespace SqueezerPasses
