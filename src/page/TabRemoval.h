// Tab removal in the working text and in the applet, style, server-code
// and object stores: with "All tabs" every TAB goes, otherwise runs of TABs
// are halved in ten rounds (a run of n ends as n / 1024 rounded up).
#pragma once

#include "page/PageCall.h"

#include <string>
#include <string_view>

namespace OptimizeModule {

// In the text of a page cut into blocks a run of TABs between two bytes
// that are not white space becomes one blank, as a browser shows it; every
// other TAB goes.
std::string DeletePageTabs(std::string_view text);

// Ten rounds of TAB TAB to TAB.
std::string SqueezeTabRuns(std::string_view text);

// The pipeline's step, with "Remove waste white space and tabs" on, on any
// text. With "All tabs" a text that was not cut into blocks, and the
// stores, which hold code, keep a TAB as a blank only where it alone keeps
// two tokens apart. The strings of the style store keep their TABs, as
// the style-sheet squeezer keeps them.
std::string RunTabRemoval(std::string text, const PageCall& call);

}  // namespace OptimizeModule
