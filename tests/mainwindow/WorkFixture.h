// The main window with the Preferences window, hidden, over a web folder
// "site", its Optimizer Output folder and a home of its own: the XDG
// folders (config, desktop, documents, data with the Trash) all lie in a
// temporary tree, and an application object takes the quit requests. A
// stand-in for the duplicate web folder synchroniser counts the operations
// started and runs `operation` as each one's thread (none by default: the
// operation is over at once), or fails while no thread can be made. The
// main window opens in SetUp unless the test opens it itself.
#pragma once

#include "ProgramWorld.h"
#include "TemporaryTree.h"
#include "core/DupWebFolderStart.h"
#include "core/GlobalThings.h"
#include "core/PrefFileItem.h"
#include "mainwindow/MainWindow.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/ScopedDialogResponder.h"
#include "platform/runtime/Thread.h"
#include "platform/ui/FileDialogs.h"
#include "prefswindow/PrefsWindow.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEvent>

#include <functional>
#include <memory>
#include <string>

class WorkFixture : public ::testing::Test {
 protected:
  // Also called by a table's rows, each of which starts afresh.
  void SetUp() override {
    world_ = std::make_unique<World>();
    tree().MakeFolder("home/Desktop");
    tree().MakeFolder("home/Documents");
    tree().MakeFolder("home/config");
    tree().MakeFolder("home/website/site");
    tree().MakeFolder("home/Optimizer Output/site");
    GlobalThings::sep = "/";
    GlobalThings::brk = "\r";
    GlobalThings::AppPrefs = &store();
    GlobalThings::thisWebFolderPath = Path("website/site/");
    GlobalThings::WebFolderName = "site";
    GlobalThings::OptimizerOutputPath = Path("Optimizer Output/");
    GlobalThings::LogPath = "";
    GlobalThings::savePath = "";
    for (bool* flag :
         {&GlobalThings::ResetPrefs, &GlobalThings::isQuitting, &GlobalThings::noWF, &GlobalThings::abortSetup,
          &GlobalThings::FilesDropped, &GlobalThings::draggingItems, &GlobalThings::IsProcessing,
          &GlobalThings::getUpdateVers, &GlobalThings::searchForUpdate, &GlobalThings::dupReady,
          &GlobalThings::MainWindowClosed, &GlobalThings::MainWindowVisible, &GlobalThings::WelcomeVisible,
          &GlobalThings::PrefsWindowVisible, &GlobalThings::ManualUpdateCheck})
      *flag = false;
    GlobalThings::ChosenFile = GlobalThings::ChosenFolder = nullptr;
    operationsStarted = 0;
    DupWebFolderStart::Install([this] {
      ++operationsStarted;
      if (!threadCanBeMade) return false;
      return !operation || main->Worker.Start(std::make_unique<Platform::Thread>(operation));
    });
    PrefsWindow::ConnectLink();
    if (OpensMainWindowAtSetUp()) {
      main = &MainWindow::instance();
      prefs = &PrefsWindow::instance();
      // Made after the windows, whose Open would otherwise wait for its Open.
      world_->application = std::make_unique<Platform::Application>();
    } else {
      // The Preferences window's Open asks for the main window, which then
      // waits for the application's Open: only the test opens it.
      world_->application = std::make_unique<Platform::Application>();
      main = &MainWindow::built();
      prefs = &PrefsWindow::built();
      prefs->Open();
    }
  }

  virtual bool OpensMainWindowAtSetUp() const { return true; }

  void TearDown() override {
    world_->application.reset();
    if (MainWindow::exists()) delete &MainWindow::built();
    if (PrefsWindow::exists()) PrefsWindow::built().Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DupWebFolderStart::Install(nullptr);
    GlobalThings::AppPrefs = nullptr;
    GlobalThings::isQuitting = false;
    world_.reset();
  }

  // The absolute path of a path below the temporary home.
  std::string Path(const std::string& belowHome) const { return tree().PathOf("home/" + belowHome); }

 private:
  using World = TestSupport::ProgramWorld;
  std::unique_ptr<World> world_;

 protected:
  TestSupport::TemporaryTree& tree() const { return world_->tree; }
  Platform::ScopedDialogResponder& dialogs() const { return world_->dialogs; }
  Platform::ScopedFileDialogResponder& fileDialogs() const { return world_->fileDialogs; }
  PrefFileItem& store() const { return world_->store; }
  MainWindow* main = nullptr;
  PrefsWindow* prefs = nullptr;
  int operationsStarted = 0;
  std::function<void()> operation;
  bool threadCanBeMade = true;
};
