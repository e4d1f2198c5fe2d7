// Modal dialogs asked for by threads: answered by the test responder, or
// shown for real while the other threads go on.
#include "WaitUntil.h"
#include "platform/runtime/Dialogs.h"
#include "platform/runtime/ScopedDialogResponder.h"
#include "platform/runtime/Thread.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

using Platform::DialogIcon;
using Platform::DialogRequest;
using Platform::Thread;
using Platform::ThreadState;

namespace {

// The two numbers after the buttons are button indexes: the first is the default and the second
// the cancel button, with -1 meaning none. An unscripted dialog gets the cancel index if there is
// one, otherwise the default, as the unscripted-dialog test shows.
const DialogRequest quitWhileBusy{
    DialogIcon::Caution, "Do you really want to quit while the program is busy?", "", {"Quit", "Don't Quit"}, 0, 1};

}  // namespace

// The responder matches on the message text and answers with a button label. ShowDialog returns
// that label's index, so "Don't Quit" comes back as 1.
TEST(Dialogs, ResponderAnswersAThreadsConfirmationAndTheThreadGoesOnWithTheAnswer) {
  Platform::ScopedDialogResponder responder;
  responder.Answer(quitWhileBusy.message, "Don't Quit");
  int answer = -1, itemsAfterwards = 0;
  Thread thread([&] {
    answer = Platform::ShowDialog(quitWhileBusy);
    // The three yields after the answer show the thread carries on as a cooperative thread once
    // the dialog is done.
    for (; itemsAfterwards < 3; ++itemsAfterwards) Thread::Yield();
  });
  thread.Run();
  ASSERT_TRUE(WaitUntil([&] { return thread.State() == ThreadState::NotRunning; }));
  EXPECT_EQ(answer, 1);
  EXPECT_EQ(itemsAfterwards, 3);
  // Requests keeps every dialog asked for while the responder lives. Unanswered keeps only the
  // messages that no script answered.
  ASSERT_EQ(responder.Requests().size(), 1u);
  EXPECT_EQ(responder.Requests()[0].buttons, quitWhileBusy.buttons);
  EXPECT_TRUE(responder.Unanswered().empty());
}

TEST(Dialogs, UnscriptedDialogIsListedAndAnsweredWithItsCancelButtonElseItsDefault) {
  Platform::ScopedDialogResponder responder;
  // "No such button" names none of the dialog's labels, so it counts as no answer. The dialog is
  // listed and falls back to its cancel index, 1. The notice has no cancel button, so it gets its
  // default, 0.
  responder.Answer(quitWhileBusy.message, "No such button");
  const DialogRequest notice{DialogIcon::Note, "Done.", "", {"OK"}, 0, -1};
  EXPECT_EQ(Platform::ShowDialog(quitWhileBusy), 1);
  EXPECT_EQ(Platform::ShowDialog(notice), 0);
  EXPECT_EQ(responder.Unanswered(), (std::vector<std::string>{quitWhileBusy.message, "Done."}));
}

TEST(Dialogs, ResponderIsRemovedWithItsScope) {
  Platform::ScopedDialogResponder outer;
  outer.Answer("Question", "Yes");
  {
    // The newest responder takes the dialog even though it has no script, so outer never sees this
    // request.
    Platform::ScopedDialogResponder inner;
    Platform::ShowDialog({DialogIcon::None, "Question", "", {"Yes", "No"}, 1, -1});
  }
  // With the inner responder gone, outer answers again. "Yes" is now at index 1, which shows the
  // answer follows the label and not the position.
  EXPECT_EQ(Platform::ShowDialog({DialogIcon::None, "Question", "", {"No", "Yes"}, 0, -1}), 1);
  EXPECT_EQ(outer.Requests().size(), 1u);
}

// The real dialog's event loop runs on the asking thread's stack; the
// other threads must keep going meanwhile, and a yield made inside that
// loop must not park the dialog.
TEST(Dialogs, RealDialogFromAThreadLetsTheOtherThreadsGoOn) {
  int otherSteps = 0;
  bool stop = false;
  Thread other([&] {
    while (!stop) {
      ++otherSteps;
      Thread::Yield();
    }
  });
  int answer = -1;
  Thread asking([&] {
    answer = Platform::ShowDialog(quitWhileBusy);
    stop = true;
  });

  int stepsWhenShown = -1;
  bool yieldInsideDialogReturned = false;
  Thread* currentInsideDialog = nullptr;
  QTimer watcher;
  // The timer ticks with a zero interval, so it also fires inside the dialog's own event loop. It
  // does nothing until a QMessageBox is the active modal widget.
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    if (stepsWhenShown < 0) stepsWhenShown = otherSteps;
    // The watcher waits for 50 more steps from the other thread after the box appeared. This
    // proves the cooperative threads keep running while the dialog is up.
    if (otherSteps < stepsWhenShown + 50) return;
    // The dialog's loop runs on the asking thread's stack, so Current here must be that thread.
    // The yield must then return instead of parking it.
    currentInsideDialog = Thread::Current();
    Thread::Yield();
    yieldInsideDialogReturned = true;
    watcher.stop();
    for (QAbstractButton* button : box->buttons()) {
      if (button->text() == "Don't Quit") button->click();
    }
  });
  watcher.start(0);
  other.Run();
  asking.Run();
  ASSERT_TRUE(WaitUntil([&] { return asking.State() == ThreadState::NotRunning; }));
  ASSERT_TRUE(WaitUntil([&] { return other.State() == ThreadState::NotRunning; }));
  // 1 is the index of "Don't Quit", the button the watcher clicked.
  EXPECT_EQ(answer, 1);
  EXPECT_GE(stepsWhenShown, 0);
  EXPECT_TRUE(yieldInsideDialogReturned);
  EXPECT_EQ(currentInsideDialog, &asking);
}
