// Editor tag removal: the custom tags, attributes and comments that page
// editors write for their own use and a browser does not need (action,
// script dictionary and sequencer elements, X-CLARIS tags, grid attributes,
// template instance comments, a few fixed words). They go only where the
// page's markup holds them (EditorMarkup.h): the same words in the reader's
// text, a value, a title, a comment or code stay. An element that still
// holds a script, a cut-out block or such text stays.
#pragma once

#include "page/PageCall.h"

#include <string>

namespace OptimizeModule {

std::string RemoveRedundantEditorTags(std::string text);

// The elements and comments alone, wherever the text holds their words,
// and the doubled returns: the removal's part that runs on the text with
// everything but markup set apart.
std::string RemoveEditorElements(std::string text);

// The pipeline's step: with "Remove redundant custom tags" on, on every
// text but a script or style sheet file that was not cut into blocks, whose
// code has no markup.
std::string RunEditorTagRemoval(std::string text, const PageCall& call);

}  // namespace OptimizeModule
