// The page optimizer's status line in the main window. A step that has a
// status text writes it once its gate has passed; a long step on a source
// larger than 150000 bytes adds " - please wait" and shows the progress
// wheel, which stays up until the next file starts or the run ends. The
// PNG image step has its own long form: above 200000 bytes, and no wheel.
#pragma once

#include "page/PageCall.h"

#include <string>

namespace OptimizeModule {

enum class StepLength { Short, Long, LongImage };

void ShowStepStatus(const PageCall& call, const std::string& text, StepLength length = StepLength::Short);

// Hides the progress wheel, as every file starts.
void HideProgressWheel();

}  // namespace OptimizeModule
