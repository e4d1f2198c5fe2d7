/*
 * Binds the offer's handlers in the constructor and refuses closes asked for by the window
 * manager. When the text opens, its placeholder is filled in from OptimizeModule::totalWebPercent.
 * Both buttons set OptimizeModule::levelTest to true and then close. Try It first sets the
 * Preferences level list and asks the main window to start a run.
 */
#include "update/PNGlevel.h"

#include "mainwindow/MainWindow.h"
#include "optimizers/RunTotals.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "platform/ui/CloseRequests.h"
#include "prefswindow/PrefsWindow.h"
#include "update/PNGlevelLayout.h"

namespace {

// The PNG optimizer's level index of "Level 3".
constexpr int kHighestLevel = 2;

}  // namespace

PNGlevel::PNGlevel() : SingleWindow(PNGlevelLayout::Settings(), PNGlevelLayout::Controls()) {
  StaticText1.Open = [this] { StaticText1_Open(); };
  PushButton1.Action = [this] { PushButton1_Action(); };
  PushButton2.Action = [this] { PushButton2_Action(); };
  // Answered only through its buttons: a close the window manager asks for
  // is refused.
  Platform::RunOnCloseRequests(*this, [] {});
}

void PNGlevel::StaticText1_Open() {
  // ReplaceB replaces only the first "totalWebPerc", and the offer text holds it once.
  StaticText1.SetText(
      Platform::ReplaceB(StaticText1.Text(), "totalWebPerc", Platform::Str(OptimizeModule::totalWebPercent)));
}

void PNGlevel::PushButton1_Action() {
  // The list index is set before SelectProcess, so the run started there reads index 2.
  PrefsWindow::instance().PNGcompressionLevel.SetListIndex(kHighestLevel);
  MainWindow::instance().SelectProcess();
  OptimizeModule::levelTest = true;
  Close();
}

void PNGlevel::PushButton2_Action() {
  OptimizeModule::levelTest = true;
  Close();
}
