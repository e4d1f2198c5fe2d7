// Bringing the program forward after a drop: only with a process token.
#include "core/FrontProcess.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>
#include <QWidget>

#include <unistd.h>

TEST(FrontProcess, TheProgramsOwnTokenBringsItsWindowForward) {
  // The token for the running program carries its own process ID.
  const GlobalThings::ProcessTokenPtr process = GlobalThings::GetCurrrentProcess();
  ASSERT_NE(process, nullptr);
  EXPECT_EQ(process->processID, ::getpid());

  QWidget window;
  window.show();
  // The window must be on screen before its activation can be waited for.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  GlobalThings::SetAppToFrontmost(process);
  EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

TEST(FrontProcess, ANullTokenDoesNothing) {
  QWidget window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  // With a null token the other window, active beforehand, stays active once pending events are
  // handled.
  GlobalThings::SetAppToFrontmost(nullptr);
  QApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), &other);
}
