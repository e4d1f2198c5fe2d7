// The code squeezers run over the code of the current file.
#pragma once

#include "page/PageCall.h"

#include <string>

namespace OptimizeModule {

// The pipeline's step, gated by "Optimize script code". Each block store
// that holds code goes to the squeezer of its kind: server, applet, PHP and
// ASP code to OptimizePHP (the ASP store as OptimizeASPBlocks), script and
// cfscript code to OptimizeScript (the cfscript store as
// OptimizeCFScriptBlocks), the
// style store to OptimizeCSS only when it mentions "text/css" somewhere.
// The text of a page that was not separated is squeezed by its name; a
// name holding extensions of several kinds is squeezed as the kind of the
// last one in the order ".js", ".vbs", ".php", ".asp", ".las", ".css".
std::string OptimizeCodeBlocks(std::string text, const PageCall& call);

// The same step for the whole text of a code file alone, whatever the
// page's separation: the blocks of a PHP file, squeezed by the file's name.
std::string SqueezeCodeFile(std::string text, const PageCall& call);

}  // namespace OptimizeModule
