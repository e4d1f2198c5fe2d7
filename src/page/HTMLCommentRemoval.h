// HTML comment removal: "<!--" ... "-->" comments go, except conditional
// comments, server-side includes (unless the settings let them go),
// comments that hold server code, a cut-out block or one of a list of keep
// words, and comments glued to the text before them. On template pages
// every complete comment but "<!-->" goes. Then every CR CR becomes one CR.
// A ColdFusion page's comments are judged whole, each as one comment.
#pragma once

#include "page/PageCall.h"

#include <string>
#include <vector>

namespace OptimizeModule {

struct HTMLCommentRules {
  bool templatePage = false;    // the name holds ".tpl"
  bool removeIncludes = false;  // "<!--#" comments may go: the switch is on and the name holds no ".spm"
  // On a ColdFusion page, what its comments' stand-ins hide (ColdFusionComments.h).
  const std::vector<std::string>* coldFusionComments = nullptr;
};

std::string StripHTMLComments(std::string text, const HTMLCommentRules& rules);

// The pipeline's step: on every text but a script or style sheet, with
// "Remove comments from (X)HTML and CF code" on.
std::string RunHTMLCommentRemoval(std::string text, const PageCall& call);

}  // namespace OptimizeModule
