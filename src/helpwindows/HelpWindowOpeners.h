// Windows below this folder open help windows they cannot name: the
// Preferences window's "Questions and Answers" button shows the Questions &
// Answers window. The program connects them once at start-up.
#pragma once

namespace HelpWindowOpeners {

void Connect();

}  // namespace HelpWindowOpeners
