// A web folder "site" inside a folder "website" (whose name holds the web
// folder's), its duplicate in an Optimizer Output folder beside it, and the
// real main and Preferences windows, hidden, at their factory settings.
// Each test gets all of it afresh.
#pragma once

#include "TemporaryTree.h"
#include "core/GlobalThings.h"
#include "core/PrefFileItem.h"
#include "mainwindow/MainWindow.h"
#include "optimizers/RunTotals.h"
#include "platform/text/Date.h"
#include "prefswindow/PrefsWindow.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEvent>

#include <chrono>
#include <string>

// A local date and time, with a fraction of a second.
inline Platform::FileTime LocalTime(int year, int month, int day, int hour, int minute, int second,
                                    int milliseconds = 0) {
  return Platform::FileTime(std::chrono::seconds(Platform::Date(year, month, day, hour, minute, second).Seconds())) +
         std::chrono::milliseconds(milliseconds);
}

class RunFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    GlobalThings::sep = "/";
    GlobalThings::brk = "\r";
    GlobalThings::AppPrefs = &store;
    GlobalThings::thisWebFolderPath = tree.PathOf("website/site") + "/";
    GlobalThings::WebFolderName = "site";
    GlobalThings::OptimizerOutputPath = tree.PathOf("Optimizer Output") + "/";
    GlobalThings::notOptimize_Files = true;
    GlobalThings::recursiveFolder = true;
    GlobalThings::isDupSmartHandling = false;
    GlobalThings::DateCheck = 0;
    GlobalThings::TotalWebFiles = 0;
    OptimizeModule::totalSaved = OptimizeModule::origSize = OptimizeModule::webSize = 0;
    OptimizeModule::totalLevels = 1;
    tree.MakeFolder("website/site");
    tree.MakeFolder("Optimizer Output/site");
    main = &MainWindow::instance();
    prefs = &PrefsWindow::instance();
    main->SmartHandlingOn.SetValue(false);
    main->SelectAFile.SetValue(false);
  }

  void TearDown() override {
    if (MainWindow::exists()) delete &MainWindow::built();
    if (PrefsWindow::exists()) PrefsWindow::built().Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    GlobalThings::AppPrefs = nullptr;
  }

  std::string Web(const std::string& relative) const { return "website/site/" + relative; }
  std::string Duplicate(const std::string& relative) const { return "Optimizer Output/site/" + relative; }

  TestSupport::TemporaryTree tree;
  PrefFileItem store;
  MainWindow* main = nullptr;
  PrefsWindow* prefs = nullptr;
};
