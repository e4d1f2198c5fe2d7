// Editor tag removal: the custom tags, attributes and comments that page
// editors write for their own use and a browser does not need (action,
// script dictionary and sequencer elements, X-CLARIS tags, grid attributes,
// template instance comments, a few fixed words). An element that still
// holds a script or a cut-out block stays.
#pragma once

#include <string>

namespace OptimizeModule {

std::string RemoveRedundantEditorTags(std::string text);

}  // namespace OptimizeModule
