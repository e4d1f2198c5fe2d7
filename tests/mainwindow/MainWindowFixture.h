// A fresh main window for every test: the window exists once per program,
// so each test builds it anew and removes it afterwards.
#pragma once

#include "core/GlobalThings.h"
#include "mainwindow/MainWindow.h"

#include <gtest/gtest.h>

class FreshMainWindow : public ::testing::Test {
 protected:
  void SetUp() override { GlobalThings::thisVersionNumber = "10.8"; }
  void TearDown() override {
    if (MainWindow::exists()) delete &MainWindow::built();
    GlobalThings::MainWindowVisible = false;
  }
};
