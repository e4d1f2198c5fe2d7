// A Preferences window built over a preferences text of the test's
// choosing (with the main window its handlers reach), on a computer whose only installed applications are the
// programs the test puts on PATH. The window goes again after each test,
// so the next one builds it afresh.
#pragma once

#include "TestFiles.h"
#include "core/GlobalThings.h"
#include "core/PrefFileItem.h"
#include "mainwindow/MainWindow.h"
#include "prefswindow/PrefsWindow.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QEvent>
#include <QTemporaryDir>
#include <QWidget>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <string>

class PrefsWindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    GlobalThings::brk.assign(1, '\r');
    GlobalThings::AppPrefs = &store;
    savedPath = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
    const std::string root = folder.path().toStdString();
    setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
    setenv("XDG_DATA_DIRS", (root + "/data").c_str(), 1);
    setenv("PATH", (root + "/bin").c_str(), 1);
    mkdir((root + "/bin").c_str(), 0700);
    OpenMainWindowQuietly();
  }

  void TearDown() override {
    // A shown window would take the close for the Quit command.
    if (PrefsWindow::exists()) PrefsWindow::built().Hide();
    if (PrefsWindow::exists()) PrefsWindow::built().Close();
    if (MainWindow::exists()) MainWindow::built().Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    GlobalThings::AppPrefs = nullptr;
    setenv("PATH", savedPath.c_str(), 1);
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_DATA_DIRS");
  }

  // The program opens its main window before anything reaches the
  // Preferences window. The main window's start-up sets the update boxes
  // from the store over what the Preferences window read; these tests look
  // at the Preferences window's own reading, so that start-up is skipped.
  static void OpenMainWindowQuietly() {
    GlobalThings::isQuitting = true;
    MainWindow::instance();
    GlobalThings::isQuitting = false;
  }

  // The store's text, with "\n" written for its CR line ends.
  void Store(const std::string& text) { store.PrefText = TestSupport::CRLines(text); }

  // The pointer entering and leaving a control, enabled or not.
  static void PointerEnters(const Platform::Control& control) {
    QEnterEvent event(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(control.QtWidget(), &event);
  }
  static void PointerLeaves(const Platform::Control& control) {
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(control.QtWidget(), &event);
  }

  // Programs that make the application finder answer for them.
  void Install(std::initializer_list<const char*> programs) {
    for (const char* program : programs) {
      const std::string path = folder.path().toStdString() + "/bin/" + program;
      std::ofstream(path) << "#!/bin/sh\n";
      chmod(path.c_str(), 0700);
    }
  }

  QTemporaryDir folder;
  PrefFileItem store;
  std::string savedPath;
};

// The same, beside the main window (Save and Cancel give it its controls
// back), for a web folder named "site" that has no options stored yet.
class WebFolderPrefsFixture : public PrefsWindowFixture {
 protected:
  void SetUp() override {
    PrefsWindowFixture::SetUp();
    GlobalThings::WebFolderName = "site";
    GlobalThings::pref3Str.clear();
    GlobalThings::ExcludedFilesFolders.clear();
    main = &MainWindow::instance();
  }

  void TearDown() override {
    if (MainWindow::exists()) MainWindow::built().Close();
    GlobalThings::WebFolderName.clear();
    GlobalThings::pref3Str.clear();
    GlobalThings::ExcludedFilesFolders.clear();
    GlobalThings::ResetPrefs = false;
    GlobalThings::isQuitting = false;
    PrefsWindowFixture::TearDown();
  }

  MainWindow* main = nullptr;
};
