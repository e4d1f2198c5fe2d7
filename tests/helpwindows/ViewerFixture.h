// The viewer windows on the fake browser engine, with scripted dialogs and
// a program folder of the test's own that holds the blank page or not.
// Every test builds the windows afresh and removes them afterwards.
#pragma once

#include "FakeBrowserEngine.h"

#include "core/GlobalThings.h"
#include "core/PrefFileItem.h"
#include "helpwindows/BrowserWindow.h"
#include "helpwindows/ImageWindow.h"
#include "platform/files/SpecialFolder.h"
#include "platform/runtime/ScopedDialogResponder.h"
#include "platform/ui/HTMLViewer.h"
#include "prefswindow/PrefsWindow.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEvent>
#include <QTemporaryDir>

#include <fstream>
#include <string>

class ViewerFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(programFolder.isValid());
    GlobalThings::brk.assign(1, '\r');
    GlobalThings::AppPrefs = &store;
  }

  void TearDown() override {
    if (BrowserWindow::exists()) delete &BrowserWindow::built();
    if (ImageWindow::exists()) delete &ImageWindow::built();
    if (PrefsWindow::exists()) PrefsWindow::built().Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    BrowserWindow::ViewPage = nullptr;
    GlobalThings::AppPrefs = nullptr;
    GlobalThings::ViewerLeft = GlobalThings::ViewerTop = GlobalThings::ViewerWidth = GlobalThings::ViewerHeight = 0;
    GlobalThings::iViewerLeft = GlobalThings::iViewerTop = 0;
    GlobalThings::isQuitting = false;
    GlobalThings::ExtraCancelButton = false;
  }

  void PutBlankPage() const { std::ofstream(BlankPagePath()) << "<html><body></body></html>"; }
  std::string BlankPagePath() const { return programFolder.path().toStdString() + "/qm_temp.html"; }
  std::string BlankPageURL() const { return Platform::FileURL(BlankPagePath()); }

  // The fake engine of the viewer built last.
  TestSupport::FakeBrowser& Browser() const { return *engine.Browsers().back(); }

  static void DeleteClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  QTemporaryDir programFolder;
  Platform::SpecialFolder::ScopedApplicationFolder inProgramFolder{programFolder.path().toStdString()};
  TestSupport::ScopedFakeBrowserEngine engine;
  Platform::ScopedDialogResponder dialogs;
  PrefFileItem store;
};
