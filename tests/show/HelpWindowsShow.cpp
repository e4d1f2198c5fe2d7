// The Quick Start, the Questions & Answers and the About window, one after
// another, each until it is closed.
#include "helpwindows/AboutQM.h"
#include "helpwindows/QuestionsAnswers.h"
#include "helpwindows/QuickStart.h"

#include "core/GlobalThings.h"
#include "core/ProjectFileTypes.h"
#include "core/UserName.h"

#include <gtest/gtest.h>
#include <QEventLoop>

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

TEST(HelpWindowsOnScreen, StayUpUntilClosed) {
  ProjectFileTypes::RegisterAll();
  GlobalThings::brk = "\r";
  GlobalThings::thisVersionNumber = "10.8";
  GlobalThings::theUserName = AppUserName::GetUserName(true);
  ShowUntilClosed<QuickStart>();
  ShowUntilClosed<QuestionsAnswers>();
  ShowUntilClosed<AboutQM>();
}
