// The main window before its Open has run, beside the real Preferences
// window, over a web folder "site" and its Optimizer Output folder in a
// temporary home, with an application object that takes the quit
// requests. The duplicate web folder check is a stand-in: each test says
// what the operation's thread does (by default it ends at once), or that
// no thread can be made.
#pragma once

#include "ProgramWorld.h"
#include "core/DupWebFolderStart.h"
#include "core/GlobalThings.h"
#include "core/PrefFileItem.h"
#include "mainwindow/MainWindow.h"
#include "platform/runtime/Thread.h"
#include "prefswindow/PrefsWindow.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEvent>

#include <functional>
#include <memory>
#include <string>

class OpeningFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    world_ = std::make_unique<TestSupport::ProgramWorld>();
    for (const char* folder : {"home/Documents", "home/config", "home/website/site", "home/Optimizer Output/site"})
      tree().MakeFolder(folder);
    GlobalThings::sep = "/";
    GlobalThings::brk = "\r";
    GlobalThings::AppPrefs = &store();
    GlobalThings::thisWebFolderPath = Path("website/site/");
    GlobalThings::WebFolderName = "site";
    GlobalThings::OptimizerOutputPath = Path("Optimizer Output/");
    GlobalThings::savePath.clear();
    for (bool* flag :
         {&GlobalThings::isQuitting, &GlobalThings::IsProcessing, &GlobalThings::dupReady, &GlobalThings::noWF,
          &GlobalThings::MainWindowClosed, &GlobalThings::MainWindowVisible, &GlobalThings::WelcomeVisible,
          &GlobalThings::PrefsWindowVisible, &GlobalThings::ResetPrefs, &GlobalThings::ManualUpdateCheck})
      *flag = false;
    operationsStarted = 0;
    DupWebFolderStart::Install([this] {
      ++operationsStarted;
      if (!threadCanBeMade) return false;
      return main->Worker.Start(std::make_unique<Platform::Thread>(operation));
    });
    PrefsWindow::ConnectLink();
    // The Preferences window's Open asks for the main window, which then
    // waits for the application's Open: only the test opens it.
    world_->application = std::make_unique<Platform::Application>();
    main = &MainWindow::built();
    prefs = &PrefsWindow::built();
    prefs->Open();
  }

  void TearDown() override {
    world_->application.reset();
    if (MainWindow::exists()) delete &MainWindow::built();
    if (PrefsWindow::exists()) PrefsWindow::built().Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DupWebFolderStart::Install(nullptr);
    GlobalThings::AppPrefs = nullptr;
    GlobalThings::isQuitting = false;
    GlobalThings::WelcomeVisible = false;
    world_.reset();
  }

  // "General Preferences" and "Starting Up" as a stored file holds them.
  void Store(const char* section, const char* key, const std::string& value) const {
    store().writeItemString(section, key, value);
  }

  std::string Path(const std::string& belowHome) const { return tree().PathOf("home/" + belowHome); }
  TestSupport::TemporaryTree& tree() const { return world_->tree; }
  Platform::ScopedDialogResponder& dialogs() const { return world_->dialogs; }
  Platform::ScopedFileDialogResponder& fileDialogs() const { return world_->fileDialogs; }
  PrefFileItem& store() const { return world_->store; }

  MainWindow* main = nullptr;
  PrefsWindow* prefs = nullptr;
  // What the stand-in operation's thread does.
  std::function<void()> operation = [] {};
  bool threadCanBeMade = true;
  int operationsStarted = 0;

 private:
  std::unique_ptr<TestSupport::ProgramWorld> world_;
};
