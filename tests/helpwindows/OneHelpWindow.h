// A fixture for a single-instance help window: the shared state it reads
// set as start-up sets it, and the window gone again after each test (its
// deferred deletion carried out), so the next test builds it afresh.
#pragma once

#include "core/GlobalThings.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEvent>

#include <algorithm>
#include <string_view>

// Carries out the deletion of the windows closed so far.
inline void DeleteClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

inline long LiveWindowsOfClass(std::string_view className) {
  const auto& all = Platform::Window::All();
  return std::count_if(all.begin(), all.end(), [&](const Platform::Window* window) {
    return window->ClassName() == className && !window->IsClosed();
  });
}

template <class HelpWindow>
class OneHelpWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    GlobalThings::brk = "\r";
    GlobalThings::thisVersionNumber = "10.8";
    GlobalThings::theUserName = "anna";
  }

  void TearDown() override {
    if (HelpWindow::exists()) HelpWindow::built().Close();
    DeleteClosedWindows();
  }
};
