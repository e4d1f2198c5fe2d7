// The pipeline frame's own text steps. Each takes the working text and the
// call's values and returns the new working text.
#pragma once

#include "page/PageCall.h"

#include <string>

namespace OptimizeModule {

// Records whether the text holds CR LF (hadCRLF) or, failing that, LF
// (hadLF); when the text passes run, turns CR LF and then LF into CR, so
// that they see CR line ends only.
std::string NormalizeLineEnds(std::string text, PageCall& call);

// Once block protection has judged the page, the text as read is needed
// only to handle the file again should a folder on the output's path be
// missing; while they stand, it is let go, lest a large page be held twice
// through the passes. A text under a megabyte is kept.
void LetGoOfTextAsRead(PageCall& call);

// Gives the worked text its file's own line ends again: CR LF, or LF.
std::string RestoreLineEnds(std::string text, const PageCall& call);

// Takes the length of the worked text, which it leaves as it is: no pass
// writes a PHP opener in a broken form ("8?php", "TT<?list"), so such bytes
// are the page's own ("Needs PHP 8?php 7 works too.") and stay.
std::string RepairPHPOpeners(std::string text, PageCall& call);

// The text to write: the input as it came for a damaged, excluded, encoded
// or wide-text page and in images-only mode (read from the source again
// when it was let go; a source that cannot be read then makes the outcome
// NotSaved), else the worked text; an empty result of a page that was not
// empty becomes a single CR.
std::string ChooseOutputText(std::string text, PageCall& call);

}  // namespace OptimizeModule
