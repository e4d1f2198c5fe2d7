#pragma once

// Block protection: before the page passes run over an HTML-like page, its
// delicate blocks (server, script, applet, style, pre, textarea, noop and
// cfscript elements, PHP and ASP code) are cut out behind numbered placeholders and
// put back afterwards.
//
// The module holds one page's blocks at a time. Separation resets and fills
// it; the page optimizer reads the stores, squeezes some of them and assigns
// the results back; Recombination puts every block back and empties the
// stores. Counts, flags and tag names keep their values until the next
// Separation.
//
// A placeholder is "<^7@q3", a six-letter code of its kind, for ASP code a
// Chr(6), and a field number. The page holds the numbers 3, 5, 7, ...; a
// store holds its first block bare and every later block behind a store
// placeholder numbered 4, 6, ....

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace PrepareHandling {

// The cut-out blocks of one kind, joined by store placeholders.
// txaStr holds textarea elements, whose text a browser shows as it stands.
extern std::string serStr, scrStr, appStr, objStr, styStr, preStr, txaStr, nooStr, phpStr, aspStr, CFscrStr;

// 2n + 1 for a kind cut with n blocks; the fields counted when a kind
// failed its balance test; 0 when its gate kept it from running.
extern std::int32_t cntSer, cntScr, cntApp, cntObj, cntSty, cntPre, cntTxa, cntNoo, cntPhp, cntAsp, cntCFScr;

// True exactly when the kind was cut on the current page.
extern bool ServerTagsBalanced, ScriptTagsBalanced, AppletTagsBalanced, ObjectTagsBalanced, StyleTagsBalanced,
    PreTagsBalanced, TextareaTagsBalanced, NoopTagsBalanced, PhpTagsBalanced, AspTagsBalanced, CFScriptTagsBalanced;

// The tag names in the current page's tag case: SERVER, SCRIPT, APPLET,
// OBJECT, STYLE, PRE, NOOP, CFSCRIPT, TEXTAREA (or all lower case).
extern std::string tag1, tag2, tag3, tag4, tag5, tag6, tag7, tag8, tag9;

// Cuts the blocks of `page` (CR line ends) into the stores and returns the
// page with placeholders in their place. The extension gates test
// `relativePath` (components separated by GlobalThings::sep), or `pageName`
// when the path is empty. Sets GlobalThings::isCorrupt, never clears it,
// when the page is damaged, when a kind's openings and closings do not pair
// up, or when the page already holds text that reads as a placeholder.
// Shows "Analyzing the code" in the main window's status line; throws
// Platform::NilObjectException when there is no main window. The page is
// taken over and worked on where it lies; its own mark characters wait
// behind stand-ins, in the page and the stores, until Recombination.
std::string Separation(std::string page, std::string_view relativePath, std::string_view pageName);

// The tag name, in capitals, of the element whose block the page
// placeholder at `at` stands for ("SCRIPT", "PRE", ...); empty where no
// page placeholder stands or where it stands for PHP or ASP code.
std::string_view PlaceholderTagAt(std::string_view page, std::size_t at);

// Puts the blocks of the cut kinds back into `page`, deletes the mark
// characters Chr(5), Chr(6) and Chr(7) that are left, gives the page back
// its own, and empties the stores.
// Sets GlobalThings::isCorrupt when a block cannot be put back (its
// placeholder is gone from the page or its store) or a placeholder is left.
std::string Recombination(std::string page);

}  // namespace PrepareHandling
