// The configuration wizard as the program shows it on a first start: a
// temporary home with its XDG folders, a web folder "www" (with an index
// page) beside other folders, no web folder configured, the main and
// Preferences windows, the wizard reached by class name, an application
// object that takes the quit requests, and a stand-in for the duplicate web
// folder synchroniser that counts its starts.
#pragma once

#include "ProgramWorld.h"
#include "TemporaryTree.h"
#include "core/GlobalThings.h"
#include "core/PrefFileItem.h"
#include "mainwindow/MainWindow.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/ScopedDialogResponder.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/WindowAccessors.h"
#include "prefswindow/PrefsWindow.h"
#include "update/Welcome.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEvent>

#include <memory>
#include <string>

class WelcomeFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    world_ = std::make_unique<World>();
    for (const char* folder : {"home/Documents", "home/config", "home/sites/www/images", "home/elsewhere"})
      tree().MakeFolder(folder);
    tree().MakeFile("home/sites/www/index.html", "<html></html>");
    GlobalThings::sep = "/";
    GlobalThings::brk = "\r";
    GlobalThings::AppPrefs = &store();
    GlobalThings::prefFolderName = "Quillmere Preferences";
    store().getText(GlobalThings::prefFolderName);
    for (std::string* text : {&GlobalThings::thisWebFolderPath, &GlobalThings::WebFolderName,
                              &GlobalThings::OptimizerOutputPath, &GlobalThings::savePath})
      text->clear();
    for (bool* flag : {&GlobalThings::isQuitting, &GlobalThings::abortSetup, &GlobalThings::WelcomeVisible,
                       &GlobalThings::MainWindowVisible})
      *flag = false;
    threadsStarted = 0;
    Welcome::StartDupWebFolderThread = [this] {
      ++threadsStarted;
      return true;
    };
    Platform::RegisterWindowAccessor("Welcome", []() -> Platform::Window& { return Welcome::instance(); });
    PrefsWindow::ConnectLink();
    prefs = &PrefsWindow::instance();
    main = &MainWindow::instance();
    wizard = &Welcome::instance();
    world_->application = std::make_unique<Platform::Application>();
  }

  void TearDown() override {
    world_->application.reset();
    if (Welcome::exists()) delete &Welcome::built();
    if (MainWindow::exists()) delete &MainWindow::built();
    if (PrefsWindow::exists()) PrefsWindow::built().Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Welcome::StartDupWebFolderThread = nullptr;
    GlobalThings::AppPrefs = nullptr;
    GlobalThings::isQuitting = false;
    GlobalThings::WelcomeVisible = false;
    world_.reset();
  }

  std::string Path(const std::string& belowHome) const { return tree().PathOf("home/" + belowHome); }

  // Next on page 0 with the web folder chosen in the folder dialog.
  void ChooseWebFolder(const std::string& belowHome = "sites/www/") {
    fileDialogs().Answer({Path(belowHome)});
    wizard->NextButton.Push();
  }

  // From page 0 to page 3 the plain way.
  void GoToConnectionPage() {
    ChooseWebFolder();
    wizard->NextButton.Push();
    wizard->NextButton.Push();
  }

  TestSupport::TemporaryTree& tree() const { return world_->tree; }
  Platform::ScopedDialogResponder& dialogs() const { return world_->dialogs; }
  Platform::ScopedFileDialogResponder& fileDialogs() const { return world_->fileDialogs; }
  PrefFileItem& store() const { return world_->store; }

  MainWindow* main = nullptr;
  PrefsWindow* prefs = nullptr;
  Welcome* wizard = nullptr;
  int threadsStarted = 0;

 private:
  using World = TestSupport::ProgramWorld;
  std::unique_ptr<World> world_;
};
