// Script comments out of the code of the current file: the block stores of
// a separated page, or the whole text of a script, style-sheet or
// server-code file. The comment remover decides which comments go.
#pragma once

#include "page/PageCall.h"

#include <string>

namespace OptimizeModule {

// The pipeline's step, gated by "Remove single-line script comments" alone
// (with it off no comment of any kind goes). The server, script, PHP,
// style, ASP and cfscript stores are handed over one by one when they hold
// code; the text of a page that was not separated is handed over whole
// when the file's name holds ".js", ".vbs", ".php", ".las", ".asp" or
// ".css". A separated page's own text keeps its comments.
std::string StripCodeComments(std::string text, const PageCall& call);

// The same step for the whole text of a code file alone, whatever the
// page's separation: the blocks of a PHP file, read by the file's name.
std::string StripCodeFileComments(std::string text, const PageCall& call);

}  // namespace OptimizeModule
