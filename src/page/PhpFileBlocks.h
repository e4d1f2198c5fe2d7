// A PHP file is markup with PHP blocks in it. The server runs the blocks
// and sends the markup with what they write; the browser reads that
// markup as a page. So the page road reads a PHP file the same way: from
// the first pass on, each block waits behind a stand-in, "<?", its number
// and "?>", and the markup around the stand-ins goes through every pass of
// a page (separation, the code of its scripts and style elements, the
// markup passes) as an .html page holding PHP blocks does. A stand-in in
// the markup is cut out as a block of PHP code; one inside a script, a
// style element or an attribute value stays there as a word. The blocks go
// through the PHP code passes on their own, and each comes back in place of
// its stand-in once the page is put together again.
//
// PHP takes the one line end right after a "?>" as part of the block: the
// browser never sees it. It waits with the block, so the passes read the
// markup as the browser gets it; a line end that the passes leave right
// behind a stand-in, where none was swallowed, gets a second one for PHP to
// take, so the browser still sees it.
//
// A template page's tags, and each "{" that its engine reads as text for
// the white space after it, wait the same way (TemplateTags.h): the engine
// reads the page before anyone else, and no pass may read into a tag or
// take the white space from such a "{".
#pragma once

#include "page/PageCall.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace OptimizeModule {

// Whether the "<?" at the start of `text` opens code a PHP server runs:
// "<?php", "<?=" or "<?" and white space (the short form), not an XML
// declaration or a page's own "TT<?list".
bool OpensPhpCode(std::string_view text);

// Whether the current file is read as a PHP file: its name holds ".php"
// and does not end in a script's or style sheet's extension.
bool IsPhpFile();

// Whether the current file's blocks wait behind stand-ins: a PHP file's, a
// template page's (a name holding ".tpl").
bool HidesPageBlocks();

// The text with each PHP block, from its "<?" through its "?>" and the line
// end PHP takes after it (or to the end of the text, for a last block
// without "?>"), behind its stand-in; the blocks appended to `blocks`, a
// stand-in's number being the index there.
std::string HidePhpBlocks(std::string_view text, std::vector<HiddenBlock>& blocks);

// The text with the current file's blocks (HidesPageBlocks) behind
// stand-ins, numbered in page order: on a PHP file its PHP blocks, on a
// template page its tags and the "{"s followed by white space outside them.
std::string HidePageBlocks(std::string_view text, std::vector<HiddenBlock>& blocks);

// The text with each stand-in given its block back; nothing when the
// stand-ins do not stand once each, in order, as hidden.
std::optional<std::string> RestorePhpBlocks(std::string_view text, const std::vector<HiddenBlock>& blocks);

// The page road's first step on a PHP file or a template page: its blocks
// hidden, kept in the call.
std::string RunPageBlockHiding(std::string text, PageCall& call);

// The page road's step once the page is put together: the PHP blocks
// through the comment remover and the PHP squeezer (as the settings ask),
// then every block put back. A page whose stand-ins a pass did not leave
// as they were is flagged as damaged, and written as read.
std::string RunPageBlockRestoring(std::string text, PageCall& call);

}  // namespace OptimizeModule
