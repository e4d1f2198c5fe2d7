/*
 * Fills the two hooks with lambdas that look up the windows through instance() each time they run,
 * not when connected.
 */
#include "helpwindows/HelpWindowOpeners.h"

#include "helpwindows/BrowserWindow.h"
#include "helpwindows/QuestionsAnswers.h"
#include "mainwindow/MainWindow.h"
#include "prefswindow/PrefsWindow.h"

namespace HelpWindowOpeners {

void Connect() {
  PrefsWindow::ShowQuestionsAnswers = [] { QuestionsAnswers::instance().Show(); };
  BrowserWindow::ViewPage = [] { MainWindow::instance().ViewPage(); };
}

}  // namespace HelpWindowOpeners
