// A manual window test starts with no manual window and no kept position,
// answers the window's messages and removes the window afterwards.
#pragma once

#include "core/GlobalThings.h"
#include "helpwindows/ManualWindow.h"
#include "platform/runtime/ScopedDialogResponder.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

#include <string>
#include <vector>

class ManualWindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    GlobalThings::brk.assign(1, '\r');
    GlobalThings::ManualLeft = 0;
    GlobalThings::ManualTop = 0;
  }

  void TearDown() override {
    if (ManualWindow::exists()) ManualWindow::built().Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    GlobalThings::ManualLeft = 0;
    GlobalThings::ManualTop = 0;
  }

  // Shown and active, as the Help menu leaves it.
  static ManualWindow& Shown() {
    ManualWindow& window = ManualWindow::instance();
    window.Show();
    window.QtWindow()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.QtWindow()));
    return window;
  }

  std::vector<std::string> Messages() const {
    std::vector<std::string> messages;
    for (const Platform::DialogRequest& request : responder.Requests()) messages.push_back(request.message);
    return messages;
  }

  // The match's line is the top line, unless the view cannot scroll so far.
  static bool LineOfSelectionOnTop(const Platform::EditField& field) {
    const QScrollBar* bar = field.QtArea()->verticalScrollBar();
    return field.ScrollPosition() == field.LineNumAtCharPos(field.SelStart()) ||
           (bar->value() == bar->maximum() && field.ScrollPosition() < field.LineNumAtCharPos(field.SelStart()));
  }

  Platform::ScopedDialogResponder responder;
};
