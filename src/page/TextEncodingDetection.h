// The character set a page declares with "charset=": it decides whether
// the main window reads the History Log as MacRoman
// (GlobalThings::useMacCode) and tags the page's text, which changes no
// byte of what is written.
#pragma once

#include "page/PageCall.h"

namespace OptimizeModule {

// For a file that is not an image; sets GlobalThings::useMacCode and the
// call's textEncoding (left empty for an encoded-PHP page).
void DetectTextEncoding(PageCall& call);

}  // namespace OptimizeModule
