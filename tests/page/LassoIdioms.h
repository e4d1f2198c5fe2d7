// Lasso pages built at random from the idioms Lasso sites use around
// strings: square-bracket code among the markup ("[var: 'x' = '...']",
// "[inline: -sql='...']", "[Encode_HTML: '...']") whose strings hold blank
// runs, TABs, brackets, escaped quotes and markup; LassoScript and "<?lasso"
// blocks whose strings run across empty lines, hold Lasso code across lines
// (a page built later) or follow a variable's "#"; "<?=" expressions; and
// comments with quotes in them. Now and then a page holds no "<html>", and
// the optimizer reads it as one text. No string holds "?>" or "<?", which
// end or open a block wherever they stand to the cut of a page's blocks.
#pragma once

#include "IdiomCode.h"

#include <string>

namespace PageTesting {

std::string LassoPage(IdiomContext& idioms);

}  // namespace PageTesting
