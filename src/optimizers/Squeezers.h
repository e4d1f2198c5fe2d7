#pragma once

// The squeezers make script, style-sheet and server code smaller by fixed
// sequences of whole-text passes (SqueezerPasses.h), chosen by the settings
// "Remove waste white space and tabs", "All tabs", "Remove returns" and "All
// returns", read from the Preferences window as each pass runs. Each takes
// the code (CR line ends; a block store's placeholders pass through
// unchanged) and the current file's name, and returns the new code. A
// missing Preferences control throws Platform::NilObjectException to the
// caller.

#include "optimizers/CodeLiterals.h"

#include <string>
#include <string_view>

namespace OptimizeModule {

// Scripts: .js and .vbs files.
std::string OptimizeScript(std::string_view code, std::string_view name);
// The same for the script store, whose literals are read block by block
// (BlockLiterals.h).
std::string OptimizeScriptBlocks(std::string_view store, std::string_view name);
// The same for the cfscript store, whose blocks keep the strings of
// ColdFusion code (CfmlStrings.h).
std::string OptimizeCFScriptBlocks(std::string_view store, std::string_view name);
// Style sheets: .css files. Also shortens colours.
std::string OptimizeCSS(std::string_view code, std::string_view name);
// The same for the style store, read block by block.
std::string OptimizeCSSBlocks(std::string_view store, std::string_view name);
// The style store with its strings hidden as OptimizeCSSBlocks hides them
// (the values of each element's tag, the strings of its style sheet and of
// ASP or JSP code in it), for a pass that must leave them as written.
SqueezerPasses::ProtectedCode ProtectStyleStoreStrings(std::string_view store, std::string_view name);
// Server code: the server and applet stores and .php, .asp and Lasso
// files. The strings of a .php file's code blocks, and of the ASP or JSP
// blocks a text holds, keep their values.
std::string OptimizePHP(std::string_view code, std::string_view name);
// The same for the PHP store, whose blocks are code from their first byte
// and keep their strings' values.
std::string OptimizePHPBlocks(std::string_view store, std::string_view name);
// The same for the ASP store, whose blocks keep the strings of their
// language (ServerPageStrings.h).
std::string OptimizeASPBlocks(std::string_view store, std::string_view name);

}  // namespace OptimizeModule
