// A fresh main window for every test: the window exists once per program,
// so each test builds it anew and removes it afterwards.
#pragma once

#include "core/GlobalThings.h"
#include "core/PrefFileItem.h"
#include "mainwindow/MainWindow.h"
#include "prefswindow/PrefsWindow.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

class FreshMainWindow : public ::testing::Test {
 protected:
  // The window's Open reads the update settings from the Preferences
  // window, which reads the store.
  void SetUp() override {
    GlobalThings::thisVersionNumber = "10.8";
    GlobalThings::AppPrefs = &store;
    PrefsWindow::ConnectLink();
  }
  void TearDown() override {
    if (MainWindow::exists()) delete &MainWindow::built();
    if (PrefsWindow::exists()) PrefsWindow::built().Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    GlobalThings::AppPrefs = nullptr;
    GlobalThings::MainWindowVisible = false;
  }

  PrefFileItem store;
};
