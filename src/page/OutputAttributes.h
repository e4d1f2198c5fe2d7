// The output file takes the source's name, dates and creator code, so that
// Smart Handling's date mode finds it as recent as its source.
#pragma once

#include "page/PageCall.h"

namespace OptimizeModule {

// Renames GlobalThings::OptFile to GlobalThings::PageName (never over
// another item) and gives it the source's creator code (for text, the one
// chosen in the Preferences when "Change creator type:" is on) and dates.
// An output that nothing new was put into keeps its own.
void SetOutputAttributes(const PageCall& call);

// The rename alone, which the image dispatch makes before it measures the
// output. Nothing for an output that nothing new was put into.
void GiveOutputPageName(const PageCall& call);

}  // namespace OptimizeModule
