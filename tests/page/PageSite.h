// The scene of the page optimizer tests: a web folder "site" and an
// Optimizer Output folder holding its duplicate (the folders, as the
// synchroniser leaves them) in a temporary folder, the globals pointing at
// them, a private temporary folder with the run's "pngfolder" in it, and
// the real Preferences and main windows, built hidden. Files are
// handed to OptimizeFile as the run hands them: read raw (an image's text
// empty), with their path below the web folder, one at a time on a
// cooperative thread.
#pragma once

#include "TemporaryTree.h"
#include "core/PrefFileItem.h"
#include "mainwindow/MainWindow.h"
#include "page/OutputWriting.h"
#include "platform/runtime/ScopedDialogResponder.h"
#include "prefswindow/PrefsWindow.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace PageTesting {

struct LogRow {
  std::string file, saved, percent;
  bool operator==(const LogRow&) const = default;
};
std::ostream& operator<<(std::ostream& out, const LogRow& row);

// Whether OptimizeFile takes a file of that name for an image: its name
// holds a JPEG or PNG extension anywhere, in any letter case.
bool IsImageName(const std::string& name);

// Runs `work` on a cooperative thread, as the run's worker, until it ends.
void RunOnThread(std::function<void()> work);

// While it lives every text write throws, as an unexpected error would,
// and the message the page optimizer then shows is answered.
class ScopedWriteError {
 public:
  ScopedWriteError();
  const Platform::ScopedDialogResponder& Responder() const { return responder_; }

 private:
  Platform::ScopedDialogResponder responder_;
  OptimizeModule::Testing::ScopedOutputFillers fillers_;
};

class PageSite : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::string WebPath(const std::string& relative) const;
  std::string DuplicatePath(const std::string& relative) const;
  // In the Optimizer Output folder itself.
  std::string OutputFolderPath(const std::string& relative) const;
  std::string OutsidePath(const std::string& relative) const;

  // A file of the web folder; its folders are made in the duplicate too
  // unless `mirrorFolders` is false.
  void AddFile(const std::string& relative, const std::string& contents, bool mirrorFolders = true);
  // A file in a folder beside the web folder.
  void AddOutsideFile(const std::string& relative, const std::string& contents);

  // OptimizeFile for a file of the web folder, as the run calls it.
  void Optimize(const std::string& relative);
  // OptimizeFile for any file, with the path below the web folder given.
  void OptimizeAt(const std::string& path, const std::string& subPath);

  std::vector<LogRow> Rows() const;
  std::string Status() const;

  // Turns on every pass that is off at the factory settings: URL
  // qualification, ampersand replacement, e-mail encoding, and the removal
  // of server-side include comments and of style-sheet comments.
  void SwitchOnEveryOptionalPass() const;

  MainWindow& Main() const { return MainWindow::instance(); }
  PrefsWindow& Prefs() const { return PrefsWindow::instance(); }

  TestSupport::TemporaryTree tree;

 private:
  PrefFileItem store_;
  std::optional<TestSupport::ScopedEnvironment> runtimeFolder_;
};

}  // namespace PageTesting
