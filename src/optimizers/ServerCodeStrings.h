#pragma once

// Where the PHP code of a text lies, and where the strings of that code
// lie. What a string holds is data: no pass may squeeze its blanks, TABs
// or blank lines, nor read markup into it. PHP reads code from "<?" to
// "?>", and a block without "?>" to the end of the file; its strings are
// quoted with apostrophes, double quotes or backticks (across line ends,
// backslash escapes counted) or written as heredocs and nowdocs, and its
// comments ("#", "//" up to the line end or "?>", "/* */") hold none.

#include <cstddef>
#include <string_view>
#include <vector>

#include "optimizers/CodeLiterals.h"

namespace SqueezerPasses {

struct Stretch {
  std::size_t begin, end;  // [begin, end)
};

struct ServerCodeLayout {
  // Each block from its "<?" through its "?>", or to the end of the text.
  std::vector<Stretch> blocks;
  // Each string from its opening delimiter to its closing one, both
  // included; for a heredoc, from the line end after its opening label to
  // its closing label. A comment that holds a platform's header fields
  // (PlatformHeaders.h) is data too, and listed here.
  std::vector<LiteralDelimiters> strings;
  // The other comments of the code.
  std::vector<CommentSpan> comments;
};

// A PHP file is markup with code blocks in it; the store of a page's
// cut-out PHP blocks is code from its first byte.
enum class ServerCodeStart { InMarkup, InCode };

ServerCodeLayout ScanServerCode(std::string_view text, ServerCodeStart start);

// The inside of every string waits behind a stand-in (CodeLiterals.h).
ProtectedCode ProtectServerCodeStrings(std::string_view text, ServerCodeStart start);

// The same for the PHP store, each block read on its own as code from its
// first byte (BlockLiterals.h); a block of Lasso code as Lasso
// (IsLassoStoreBlock, LassoStrings.h).
ProtectedCode ProtectPhpStoreStrings(std::string_view store, bool lassoPage);

}  // namespace SqueezerPasses
