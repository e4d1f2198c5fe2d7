// What the page passes and the recombination leave that still needs
// mending or tidying, for every page of the text road, separated or not.
#pragma once

#include <string>

namespace OptimizeModule {

// In order: " " CR "?>" becomes " ?>" on a page that echoes an implode;
// NOOP tags go; a line holding one blank goes, then CR CR becomes CR once
// (neither inside pre or textarea elements); one leading CR goes; ".php"
// pages with single-line comment removal lose "#" CR "#" CR; pages that are
// not code files get a CR before object and param tags that follow a ">"
// (not inside script or style elements); the first bumper div and the first
// nav_layer div get a blank behind them. Reads GlobalThings::PageName.
std::string FixRecombinedPage(std::string text);

}  // namespace OptimizeModule
