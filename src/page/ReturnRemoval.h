// Return removal on a page cut into blocks. Both modes take the blanks
// around line-break tags and squeeze runs of empty and blank-only lines;
// "All returns" also joins tags across line ends and takes the returns
// next to blanks, except the returns after a link, span or nobr end tag,
// before a link, and before an image, input or table tag. The returns
// before meta tags stay, the one before the document type goes.
#pragma once

#include "page/PageCall.h"

#include <string>

namespace OptimizeModule {

struct ReturnRemovalMode {
  bool allReturns = true;     // "All returns", on a page that is no XML or property list
  bool templatePage = false;  // the name holds ".tpl"
  bool removeSpace = true;    // "Remove waste white space and tabs"
};

std::string StripReturns(std::string text, const ReturnRemovalMode& mode);

// The pipeline's step: on a page cut into blocks, with "Remove returns" on.
std::string RunReturnRemoval(std::string text, const PageCall& call);

}  // namespace OptimizeModule
