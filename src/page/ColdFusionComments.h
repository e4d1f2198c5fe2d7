// A ColdFusion page's own comments, "<!---" ... "--->", belong to its
// server: they nest, the server counting "<!---" and "--->" from left to
// right, and the server takes each out whole before the page is sent,
// whatever it holds: markup, scripts, HTML comments whose "-->" ends
// nothing there. The page passes know only markup, so from the first pass
// on the inside of each outermost one waits behind a stand-in, "<!---",
// Chr(2) and its number, then "--->", which no pass reads into and which
// keeps the comment's own delimiters in sight. The HTML comment pass judges
// such a comment as one by what it hides, and removes it or keeps it; a
// comment kept comes back byte for byte once the passes are done.
#pragma once

#include "page/PageCall.h"

#include <string>
#include <string_view>
#include <vector>

namespace OptimizeModule {

// What every stand-in begins with; a page holds it only there, since each
// "<!---" of its own opens a comment that is hidden.
inline constexpr std::string_view kColdFusionStandInStart = "<!---\x02";

// The text with the inside of each outermost comment behind its stand-in,
// the insides appended to `insides`, a stand-in's number being the index
// there. A comment that does not close runs to the end of the text, as the
// server reads it; its stand-in has no "--->".
std::string HideColdFusionComments(std::string_view text, std::vector<std::string>& insides);

// The inside that `comment`, a whole closed stand-in, hides; nullptr for
// any other text.
const std::string* HiddenColdFusionComment(std::string_view comment, const std::vector<std::string>& insides);

// The text with each stand-in that is left given its inside back.
std::string RestoreColdFusionComments(std::string text, const std::vector<std::string>& insides);

// The page road's step: on a ColdFusion page, its comments hidden, their
// insides kept in the call.
std::string RunColdFusionCommentHiding(std::string text, PageCall& call);

}  // namespace OptimizeModule
