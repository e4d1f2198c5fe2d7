#pragma once

// Where the strings and comments of Lasso code lie. What a string holds is
// data the server uses (a query, a mail, a page it builds later): no pass
// may squeeze its blanks or join its lines. A Lasso string is quoted with
// apostrophes or double quotes, backslash escapes counted, and may run
// across lines; comments ("//" up to the line end, "/* */") hold none.
// A page whose name holds ".las" holds code in "<?lasso" (so also
// "<?LassoScript") and "<?=" blocks up to their "?>", and in square
// brackets, "[" up to its matching "]"; a "?>" or a bracket in a string
// ends nothing, and a "//" comment ends before the "?>" or "]" that closes
// its code.

#include <cstddef>
#include <string_view>
#include <vector>

#include "optimizers/CodeLiterals.h"

namespace SqueezerPasses {

// The strings of Lasso code from its first byte to its end; comments are
// listed in `comments` when it is given.
std::vector<LiteralDelimiters> FindLassoStrings(std::string_view code, std::vector<CommentSpan>* comments);

// A page's Lasso code: each stretch of code between its delimiters, and the
// strings and comments in them, in page order.
struct LassoPageReading {
  struct Code {
    std::size_t begin, end;  // [begin, end)
  };
  std::vector<Code> code;
  std::vector<LiteralDelimiters> strings;
  std::vector<CommentSpan> comments;
};

LassoPageReading ReadLassoPage(std::string_view text);

// Whether a block of the store of a page's "<?" blocks (a placeholder, then
// "?" and the cut's mark before its code) is Lasso code: every block of a
// Lasso page (`lassoPage`), and one opened by "<?lasso" in any page.
bool IsLassoStoreBlock(std::string_view block, bool lassoPage);

}  // namespace SqueezerPasses
