#include "helpwindows/HelpWindowOpeners.h"

#include "helpwindows/QuestionsAnswers.h"
#include "prefswindow/PrefsWindow.h"

namespace HelpWindowOpeners {

void Connect() {
  PrefsWindow::ShowQuestionsAnswers = [] { QuestionsAnswers::instance().Show(); };
}

}  // namespace HelpWindowOpeners
