// A whole run through the real windows and optimizers, started by
// clicking the main window's buttons: a copy of a web site as the web folder
// in a folder whose parent's name holds the web folder's, with the Optimizer
// Output folder, the log folder and the XDG folders in a temporary home.
#pragma once

#include "TemporaryTree.h"
#include "core/GlobalThings.h"
#include "core/PrefFileItem.h"
#include "mainwindow/MainWindow.h"
#include "optimizers/PngFolder.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/ScopedDialogResponder.h"
#include "platform/ui/FileDialogs.h"
#include "prefswindow/PrefsWindow.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QEvent>
#include <QMainWindow>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace WholeRunFixture {

namespace fs = std::filesystem;

constexpr const char* kWebFolderName = "web-folder";

inline std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Every item below `root`: its kind, mode, size, modification time and
// the SHA-256 of its content, by relative path. Links are not followed.
inline std::map<std::string, std::string> Snapshot(const fs::path& root, const std::set<std::string>& leftOut = {}) {
  std::map<std::string, std::string> items;
  if (!fs::exists(root)) return items;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    const std::string relative = fs::relative(it->path(), root).string();
    if (leftOut.contains(relative)) {
      if (it->is_directory()) it.disable_recursion_pending();
      continue;
    }
    struct stat status {};
    lstat(it->path().c_str(), &status);
    std::string record = std::to_string(status.st_mode) + " " + std::to_string(status.st_size) + " " +
                         std::to_string(status.st_mtim.tv_sec) + "." + std::to_string(status.st_mtim.tv_nsec);
    if (S_ISREG(status.st_mode)) {
      const std::string bytes = ReadBytes(it->path());
      record +=
          " " +
          QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256).toHex().toStdString();
    }
    items[relative] = record;
  }
  return items;
}

inline bool IsVisiblePath(const std::string& relative) {
  for (const auto& part : fs::path(relative)) {
    if (part.string().starts_with(".")) return false;
  }
  return true;
}

// The visible files the default extension list takes, as the Log labels them.
inline std::set<std::string> WebFileLabels(const fs::path& webFolder, const fs::path& below = {}) {
  static const std::set<std::string> taken = {".html", ".css", ".js", ".json", ".php", ".jpg", ".png"};
  std::set<std::string> labels;
  for (const auto& entry : fs::recursive_directory_iterator(webFolder / below)) {
    const std::string relative = fs::relative(entry.path(), webFolder).string();
    if (!entry.is_regular_file() || entry.is_symlink() || !IsVisiblePath(relative)) continue;
    std::string extension = entry.path().extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(), ::tolower);
    if (taken.contains(extension)) labels.insert(std::string(kWebFolderName) + "/" + relative);
  }
  return labels;
}

inline std::vector<std::string> SplitCR(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\r', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

inline void Click(Platform::Window& window, const std::string& caption) {
  for (QAbstractButton* button : window.QtWindow()->findChildren<QAbstractButton*>()) {
    if (button->text().toStdString() == caption) return button->click();
  }
  FAIL() << "no button " << caption;
}

class WholeRun : public ::testing::Test {
 public:
  // Also called by a table's rows, each in a fresh place of its own.
  void SetUp() override {
    ++place;
    // A responder puts back the one before it when it goes, so the old
    // ones go first.
    dialogResponder.reset();
    fileDialogResponder.reset();
    dialogResponder = std::make_unique<Platform::ScopedDialogResponder>();
    fileDialogResponder = std::make_unique<Platform::ScopedFileDialogResponder>();
    tree.MakeFolder("home/config/Quillmere Logs");
    tree.MakeFolder(Own("Optimizer Output"));
    tree.MakeFolder(Own("logs"));
    tree.MakeFolder("home/data");
    tree.MakeFolder("runtime");
    chmod(tree.PathOf("runtime").c_str(), 0700);
    GlobalThings::sep = "/";
    GlobalThings::brk = "\r";
    GlobalThings::AppPrefs = &store;
    GlobalThings::logFolderName = "Quillmere Logs";
    GlobalThings::LogPath = tree.PathOf(Own("logs")) + "/";
    GlobalThings::WebFolderName = kWebFolderName;
    GlobalThings::OptimizerOutputPath = tree.PathOf(Own("Optimizer Output")) + "/";
    GlobalThings::savePath = GlobalThings::OptimizerOutputPath;
    GlobalThings::ExcludedFilesFolders.clear();
    for (bool* flag : {&GlobalThings::isQuitting, &GlobalThings::FilesDropped, &GlobalThings::draggingItems,
                       &GlobalThings::IsProcessing, &GlobalThings::isDupSmartHandling}) {
      *flag = false;
    }
    GlobalThings::DroppedFiles.clear();
    GlobalThings::ChosenFile = GlobalThings::ChosenFolder = nullptr;
    PrefsWindow::ConnectLink();
    main = &MainWindow::instance();
    prefs = &PrefsWindow::instance();
    application = std::make_unique<Platform::Application>();
    QCoreApplication::processEvents();
  }

  void TearDown() override {
    application.reset();
    if (MainWindow::exists()) delete &MainWindow::built();
    if (PrefsWindow::exists()) PrefsWindow::built().Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    GlobalThings::AppPrefs = nullptr;
  }

  // A copy of `source` as the web folder, in a folder whose name holds the
  // web folder's.
  void UseWebFolder(const std::string& source) {
    webFolder = tree.PathOf(Own(std::string(kWebFolderName) + " sites/" + kWebFolderName));
    fs::create_directories(webFolder.parent_path());
    fs::copy(source, webFolder, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    GlobalThings::thisWebFolderPath = webFolder.string() + "/";
    before = Snapshot(webFolder);
  }

  fs::path Duplicate() const { return fs::path(GlobalThings::OptimizerOutputPath) / kWebFolderName; }
  std::string HistoryLog() const { return ReadBytes(GlobalThings::LogPath + "OptimizerLog"); }

  // Clicks the input kind and Start, and lets the event loop run until the
  // run and the timers it armed are done.
  void Run(const std::string& inputKind) {
    // The folder kind reads "Fo&lder" while the advanced settings are hidden.
    Click(*main, inputKind == "Fo&lder -" ? main->SelectAFolder.Caption() : inputKind);
    Click(*main, main->SelectButton.Caption());
    main->Worker.WaitUntilFree();
    while (main->Timer8.Mode() != Platform::TimerMode::Off) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }

  std::vector<std::string> Row(int row) const {
    return {main->LogList.Cell(row, 0), main->LogList.Cell(row, 1), main->LogList.Cell(row, 2)};
  }

  std::multiset<std::string> FileRowLabels(int skippedAtEnd) const {
    std::multiset<std::string> labels;
    for (int row = 0; row < main->LogList.ListCount() - skippedAtEnd; ++row) labels.insert(main->LogList.Cell(row, 0));
    return labels;
  }

  void ExpectIdle() const {
    EXPECT_FALSE(main->Worker.Busy());
    EXPECT_FALSE(GlobalThings::IsProcessing);
    EXPECT_TRUE(main->SelectButton.Enabled());
    EXPECT_FALSE(main->StopProcessButton.Enabled());
  }

  // A place of its own in the home folder for each SetUp.
  std::string Own(const std::string& relative) const { return "home/run" + std::to_string(place) + "/" + relative; }
  Platform::ScopedDialogResponder& dialogs() const { return *dialogResponder; }
  Platform::ScopedFileDialogResponder& fileDialogs() const { return *fileDialogResponder; }

  int place = 0;
  TestSupport::TemporaryTree tree;
  TestSupport::ScopedEnvironment home{"HOME", tree.PathOf("home")};
  TestSupport::ScopedEnvironment config{"XDG_CONFIG_HOME", tree.PathOf("home/config")};
  TestSupport::ScopedEnvironment data{"XDG_DATA_HOME", tree.PathOf("home/data")};
  TestSupport::ScopedEnvironment runtime{"XDG_RUNTIME_DIR", tree.PathOf("runtime")};
  std::unique_ptr<Platform::ScopedDialogResponder> dialogResponder;
  std::unique_ptr<Platform::ScopedFileDialogResponder> fileDialogResponder;
  PrefFileItem store;
  std::unique_ptr<Platform::Application> application;
  MainWindow* main = nullptr;
  PrefsWindow* prefs = nullptr;
  fs::path webFolder;
  std::map<std::string, std::string> before;
};

}  // namespace WholeRunFixture
