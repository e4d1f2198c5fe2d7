// Shows the Quick Start, the Questions & Answers and the About window on the
// real display when QUILLMERE_SHOW_HELPWINDOWS is set, until each is closed,
// so that they can be looked at and photographed (for example under Xvfb).
// Skipped otherwise.
#include "helpwindows/AboutQM.h"
#include "helpwindows/QuestionsAnswers.h"
#include "helpwindows/QuickStart.h"

#include "core/GlobalThings.h"
#include "core/ProjectFileTypes.h"
#include "core/UserName.h"

#include <gtest/gtest.h>
#include <QEventLoop>
#include <QtGlobal>

namespace {

template <class HelpWindow>
void ShowUntilClosed() {
  HelpWindow& window = HelpWindow::instance();
  QEventLoop loop;
  QObject::connect(&window, &QObject::destroyed, &loop, &QEventLoop::quit);
  window.Show();
  loop.exec();
}

}  // namespace

TEST(HelpWindowsOnScreen, StayUpUntilClosedWhenAsked) {
  if (qEnvironmentVariableIsEmpty("QUILLMERE_SHOW_HELPWINDOWS"))
    GTEST_SKIP() << "set QUILLMERE_SHOW_HELPWINDOWS to look";
  ProjectFileTypes::RegisterAll();
  GlobalThings::brk = "\r";
  GlobalThings::thisVersionNumber = "10.8";
  GlobalThings::theUserName = AppUserName::GetUserName(true);
  ShowUntilClosed<QuickStart>();
  ShowUntilClosed<QuestionsAnswers>();
  ShowUntilClosed<AboutQM>();
}
