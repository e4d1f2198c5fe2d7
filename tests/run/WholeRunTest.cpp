// Whole runs through the real windows and optimizers, started by clicking
// the main window's buttons: over a copy of the corpus (or of the small
// fixture site) whose parent folder's name holds the web folder's, with
// the Optimizer Output folder, the log folder and the XDG folders in a
// temporary home. Every run leaves the web folder exactly as it was.
#include "CorpusFiles.h"
#include "TemporaryTree.h"
#include "WholeRunFixture.h"
#include "core/GlobalThings.h"
#include "core/PrefFileItem.h"
#include "mainwindow/MainWindow.h"
#include "optimizers/PngFolder.h"
#include "page/OptimizeFile.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/ScopedDialogResponder.h"
#include "platform/ui/FileDialogs.h"
#include "prefswindow/PrefsWindow.h"
#include "run/PageOptimizerCall.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace WholeRunFixture;

namespace {

TEST_F(WholeRun, EntireWebFolderOptimizesEveryWebFileAndLeavesTheWebFolderAlone) {
  QUILLMERE_SKIP_WITHOUT_CORPUS();
  UseWebFolder(TestSupport::CorpusFolder());
  fs::create_directories(webFolder / "an empty folder");
  before = Snapshot(webFolder);
  const auto outsideBefore = Snapshot(tree.PathOf("home"), {"run1"});

  // Events the event loop handles while the run is active.
  int timerShots = 0, helpTagClicks = 0, risingProgress = 0, lastProgress = 0;
  QTimer::singleShot(0, [&] { ++timerShots; });
  const bool helpTags = main->HelpWindowInfo.Value();
  QTimer::singleShot(0, [&] {
    Click(*main, "Enable Help Tags");
    if (main->HelpWindowInfo.Value() != helpTags) ++helpTagClicks;
  });
  QTimer sampler;
  QObject::connect(&sampler, &QTimer::timeout, [&] {
    if (main->ProgressBar1.Value() > lastProgress) ++risingProgress;
    lastProgress = main->ProgressBar1.Value();
  });
  sampler.start(0);
  Run("Entire &Web Folder");
  sampler.stop();
  EXPECT_EQ(timerShots, 1);
  EXPECT_EQ(helpTagClicks, 1);
  EXPECT_GT(risingProgress, 1);

  EXPECT_EQ(Snapshot(webFolder), before);
  const std::set<std::string> webFiles = WebFileLabels(webFolder);
  ASSERT_GT(main->LogList.ListCount(), 5);
  const std::multiset<std::string> rows = FileRowLabels(5);
  EXPECT_EQ(rows, std::multiset<std::string>(webFiles.begin(), webFiles.end()));
  for (int row = 0; row < main->LogList.ListCount() - 5; ++row) {
    const std::string relative = Row(row)[0].substr(std::string(kWebFolderName).size() + 1);
    ASSERT_TRUE(fs::exists(Duplicate() / relative)) << relative;
    EXPECT_LE(fs::file_size(Duplicate() / relative), fs::file_size(webFolder / relative)) << relative;
  }
  const int summary = main->LogList.ListCount() - 5;
  EXPECT_EQ(Row(summary), (std::vector<std::string>{"", "", ""}));
  EXPECT_TRUE(Row(summary + 1)[0].starts_with("Original Total Size (Web Files): ")) << Row(summary + 1)[0];
  EXPECT_TRUE(Row(summary + 3)[0].starts_with("Average load and display time of your site is ")) << Row(summary + 3)[0];
  EXPECT_EQ(main->CurrentProcessString.Text(), "Finished");
  EXPECT_EQ(main->CurrentProcess.Text(), "Status:");
  EXPECT_TRUE(dialogs().Requests().empty()) << dialogs().Requests().front().message;

  // Every visible file has its counterpart in the duplicate, the empty
  // folder too, and nothing else changed outside the Optimizer Output folder.
  for (const auto& [relative, record] : before) {
    if (IsVisiblePath(relative)) {
      EXPECT_TRUE(fs::exists(Duplicate() / relative)) << relative;
    }
  }
  EXPECT_TRUE(fs::is_directory(Duplicate() / "an empty folder"));
  const auto outsideAfter = Snapshot(tree.PathOf("home"), {"run1"});
  EXPECT_EQ(Snapshot(tree.PathOf(Own("")), {"Optimizer Output", kWebFolderName + std::string(" sites")}).size(), 2u);
  EXPECT_EQ(outsideAfter, outsideBefore);

  // One History Log block whose row lines are the Log's rows.
  const std::vector<std::string> lines = SplitCR(HistoryLog());
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(main->LogList.ListCount()) + 4);
  EXPECT_TRUE(lines[0].starts_with("- LOG  ")) << lines[0];
  EXPECT_EQ(lines[1], "");
  for (int row = 0; row < main->LogList.ListCount(); ++row) {
    EXPECT_TRUE(lines[2 + row].starts_with(main->LogList.Cell(row, 0))) << lines[2 + row];
    EXPECT_TRUE(lines[2 + row].ends_with("\t" + main->LogList.Cell(row, 1) + "\t" + main->LogList.Cell(row, 2)));
  }
  EXPECT_EQ(lines[lines.size() - 2], std::string(74, '-'));
  EXPECT_EQ(lines.back(), " ");
  EXPECT_EQ(main->printInfo.size() > 0, true);

  const Platform::FolderItemPtr pngFolder = OptimizeModule::PngFolder();
  ASSERT_TRUE(pngFolder && pngFolder->Exists());
  EXPECT_EQ(pngFolder->Count(), 0);
  ExpectIdle();
  EXPECT_EQ(main->Timer7.Mode(), Platform::TimerMode::Single);

  // A second run straight after adds a second block of the same length.
  const std::string firstLog = HistoryLog();
  Run("Entire &Web Folder");
  EXPECT_EQ(Snapshot(webFolder), before);
  EXPECT_EQ(main->CurrentProcessString.Text(), "Finished");
  EXPECT_EQ(SplitCR(HistoryLog()).size(), 2 * lines.size());
  EXPECT_TRUE(HistoryLog().starts_with(firstLog));
  ExpectIdle();
}

TEST_F(WholeRun, StopAtTheTwentiethFileEndsAborted) {
  QUILLMERE_SKIP_WITHOUT_CORPUS();
  UseWebFolder(TestSupport::CorpusFolder());
  int handed = 0;
  OptimizeModule::ScopedPageOptimizer stopper(
      [&](const Platform::FolderItemPtr& file, const std::string& text, const std::string& level) {
        OptimizeModule::OptimizeFile(file, text, level);
        if (++handed == 20) Click(*main, "S&top");
      });
  Run("Entire &Web Folder");

  EXPECT_EQ(handed, 20);
  EXPECT_EQ(main->CurrentProcessString.Text(), "Aborted");
  const int last = main->LogList.ListCount() - 1;
  EXPECT_EQ(Row(last)[0], "- Aborted by user -");
  EXPECT_TRUE(main->LogList.CellBold(last, 0));
  const std::vector<std::string> lines = SplitCR(HistoryLog());
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[lines.size() - 3], "- Aborted by user -");
  EXPECT_FALSE(main->StopButtonPressed);
  EXPECT_EQ(Snapshot(webFolder), before);
  ExpectIdle();
}

TEST_F(WholeRun, VariantsOverTheFixtureSite) {
  struct Case {
    const char* name;
    std::function<void(WholeRun&)> prepare;
    const char* inputKind;
    std::function<void(WholeRun&)> check;
  };
  const fs::path pages = "html/introduction-to-html/the-html-head";
  const Case cases[] = {
      {"folder with its sub-folders",
       [](WholeRun& run) {
         run.main->doRecursive.SetValue(true);
         run.fileDialogs().Answer({run.webFolder.string() + "/html/"});
       },
       "Fo&lder -",
       [](WholeRun& run) {
         const auto labels = WebFileLabels(run.webFolder, "html");
         EXPECT_EQ(run.FileRowLabels(0), std::multiset<std::string>(labels.begin(), labels.end()));
         EXPECT_EQ(run.main->CurrentProcessString.Text(), "Finished");
       }},
      {"folder without its sub-folders finds no web file",
       [](WholeRun& run) {
         run.main->doRecursive.SetValue(false);
         run.fileDialogs().Answer({run.webFolder.string() + "/html/"});
       },
       "Fo&lder -",
       [](WholeRun& run) {
         EXPECT_EQ(run.Row(0)[0], "- No web files were found -");
         EXPECT_EQ(run.main->CurrentProcessString.Text(), "Aborted");
       }},
      {"one page",
       [pages](WholeRun& run) { run.fileDialogs().Answer({(run.webFolder / pages / "meta-example.html").string()}); },
       "F&ile",
       [pages](WholeRun& run) {
         ASSERT_EQ(run.main->LogList.ListCount(), 1);
         EXPECT_EQ(run.Row(0)[0], std::string(kWebFolderName) + "/" + (pages / "meta-example.html").string());
         EXPECT_TRUE(fs::exists(run.Duplicate() / pages / "meta-example.html"));
         EXPECT_EQ(run.main->CurrentProcessString.Text(), "Finished");
       }},
      {"excluded web folder", [](WholeRun&) { GlobalThings::ExcludedFilesFolders = kWebFolderName; },
       "Entire &Web Folder",
       [](WholeRun& run) {
         ASSERT_EQ(run.dialogs().Requests().size(), 1u);
         EXPECT_EQ(run.dialogs().Requests()[0].message, "Your web folder has been excluded in Preferences.");
         EXPECT_EQ(run.main->CurrentProcessString.Text(), "Aborted");
         EXPECT_EQ(run.main->LogList.ListCount(), 0);
         EXPECT_TRUE(run.HistoryLog().empty());
       }},
      {"a page that cannot be read",
       [pages](WholeRun& run) {
         // Bound by its name from inside its folder: a socket's path is short.
         const fs::path home = fs::current_path();
         fs::current_path(run.webFolder / pages);
         const int socketFile = socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         std::strncpy(address.sun_path, "unreadable.html", sizeof(address.sun_path) - 1);
         const int bound = bind(socketFile, reinterpret_cast<sockaddr*>(&address), sizeof(address));
         close(socketFile);
         fs::current_path(home);
         ASSERT_EQ(bound, 0);
         run.before = Snapshot(run.webFolder);
       },
       "Entire &Web Folder",
       [pages](WholeRun& run) {
         const std::string label = std::string(kWebFolderName) + "/" + (pages / "unreadable.html").string();
         bool found = false;
         for (int row = 0; row < run.main->LogList.ListCount(); ++row) {
           if (run.Row(row)[0] == label) {
             found = true;
             EXPECT_EQ(run.Row(row)[1], "(not readable)");
           }
         }
         EXPECT_TRUE(found);
         EXPECT_EQ(run.main->CurrentProcessString.Text(), "Finished");
       }},
      {"a link to the web folder inside it",
       [](WholeRun& run) {
         fs::create_directory_symlink(run.webFolder, run.webFolder / "loop");
         run.before = Snapshot(run.webFolder);
       },
       "Entire &Web Folder",
       [](WholeRun& run) {
         const auto labels = WebFileLabels(run.webFolder);
         EXPECT_EQ(run.FileRowLabels(5), std::multiset<std::string>(labels.begin(), labels.end()));
         EXPECT_FALSE(fs::exists(run.Duplicate() / "loop"));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    UseWebFolder(TestSupport::FixtureSite());
    c.prepare(*this);
    Run(c.inputKind);
    c.check(*this);
    EXPECT_EQ(Snapshot(webFolder), before);
    ExpectIdle();
  }
}

TEST_F(WholeRun, APageDeletedDuringTheRunGetsNoErrorAndTheRunFinishes) {
  QUILLMERE_SKIP_WITHOUT_CORPUS();
  UseWebFolder(TestSupport::CorpusFolder());
  const auto pages = WebFileLabels(webFolder);
  // The last web file in the walk's order is gone before the walk gets there.
  int handed = 0;
  fs::path deleted;
  OptimizeModule::ScopedPageOptimizer deleter(
      [&](const Platform::FolderItemPtr& file, const std::string& text, const std::string& level) {
        OptimizeModule::OptimizeFile(file, text, level);
        if (++handed == 10) {
          deleted = webFolder / pages.rbegin()->substr(std::string(kWebFolderName).size() + 1);
          fs::remove(deleted);
        }
      });
  Run("Entire &Web Folder");
  EXPECT_TRUE(dialogs().Requests().empty());
  EXPECT_EQ(main->CurrentProcessString.Text(), "Finished");
  // The page and its folder's time are the only change.
  before.erase(fs::relative(deleted, webFolder).string());
  before.erase(fs::relative(deleted.parent_path(), webFolder).string());
  auto after = Snapshot(webFolder);
  after.erase(fs::relative(deleted.parent_path(), webFolder).string());
  EXPECT_EQ(after, before);
  ExpectIdle();
}

}  // namespace
