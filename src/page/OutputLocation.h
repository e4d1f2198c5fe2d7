// Where a file's output goes and how its Log row names it. A file of the
// web folder has its output at the same path below the duplicate web
// folder (found ignoring letter case, so an upper-cased duplicate is
// reached) and is labelled with the web folder's name and its path below
// it; a file outside the web folder goes into the Optimizer Output folder
// itself, and its label ends in "*".
#pragma once

#include "page/PageCall.h"

namespace OptimizeModule {

// Sets GlobalThings::OptFile (null while a folder on the output's path is
// missing) and the call's logLabel.
void ChooseOutputFile(PageCall& call);

// Whether every folder on the output's path stands now, so that
// ChooseOutputFile would find the output.
bool OutputFoldersStand(const PageCall& call);

}  // namespace OptimizeModule
