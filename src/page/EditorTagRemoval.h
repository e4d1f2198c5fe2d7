// Editor tag removal: the custom tags, attributes and comments that page
// editors write for their own use and a browser does not need (action,
// script dictionary and sequencer elements, X-CLARIS tags, grid attributes,
// template instance comments, a few fixed words). An element that still
// holds a script or a cut-out block stays.
#pragma once

#include "page/PageCall.h"

#include <string>

namespace OptimizeModule {

std::string RemoveRedundantEditorTags(std::string text);

// The pipeline's step: with "Remove redundant custom tags" on, on every
// text but a script or style sheet file that was not cut into blocks, whose
// code would lose its "gridx=" assignments and the fixed words.
std::string RunEditorTagRemoval(std::string text, const PageCall& call);

}  // namespace OptimizeModule
