// An application object with the main window built hidden under it, as the
// program starts; everything goes again after each test.
#pragma once

#include "app/App.h"
#include "core/GlobalThings.h"
#include "core/PrefFileItem.h"
#include "mainwindow/MainWindow.h"
#include "prefswindow/PrefsWindow.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEvent>

#include <memory>

// The application without its start-up steps, which StartUpTest checks.
class AppWithoutStartUp : public App {
 public:
  void Event_Open() override {}
};

class AppFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    GlobalThings::brk = "\r";
    GlobalThings::sep = "/";
    app = std::make_unique<AppWithoutStartUp>();
    app->AddMenuHandlers();
    GlobalThings::AppPrefs = &store;
    MainWindow::built();
  }

  void TearDown() override {
    if (MainWindow::exists()) delete &MainWindow::built();
    if (PrefsWindow::exists()) delete &PrefsWindow::built();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    app.reset();
    GlobalThings::AppPrefs = nullptr;
    GlobalThings::isQuitting = false;
    GlobalThings::WelcomeVisible = false;
    GlobalThings::IsProcessing = false;
    GlobalThings::MainWindowVisible = false;
  }

  PrefFileItem store;
  std::unique_ptr<App> app;
};
