// Windows below this folder open help windows they cannot name, and the
// help windows reach back: the Preferences window's "Questions and
// Answers" button shows the Questions & Answers window, and the HTML
// viewer's "Use Safari" views the selected Log row through the main
// window. The program connects them once at start-up.
#pragma once

namespace HelpWindowOpeners {

void Connect();

}  // namespace HelpWindowOpeners
