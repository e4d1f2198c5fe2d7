// The first steps of every call: the per-file globals, what kind of file it
// is, what the source looks like before anything is written, and whether
// the file is to be left as it is.
#pragma once

#include "page/PageCall.h"

namespace OptimizeModule {

// Step 1: the call's texts and the file's name (GlobalThings::PageName,
// trimmed); clears GlobalThings::isCorrupt, hides the progress wheel and
// the Preferences window.
void SetUpCall(PageCall& call);

// Step 2: a name holding a JPEG or PNG extension anywhere marks an image,
// whose text counts as empty and whose size includes its resource fork.
void ClassifyFile(PageCall& call);

// Step 3: the source's size, dates and creator code; the size and dates
// from its status as read, where the caller handed it in.
void KeepSourceAttributes(PageCall& call);

// Step 6: sets GlobalThings::noHandling and encodedPHP; true when the file
// is left as it is (excluded, encoded PHP, or an image), after showing
// "Excluding file:  " and its name, and, with no status, for wide text.
bool TestExclusion(PageCall& call);

}  // namespace OptimizeModule
