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
#include "core/UnoptimizedCopy.h"
#include "mainwindow/MainWindow.h"
#include "optimizers/DuplicateWebFolderContents.h"
#include "optimizers/PngFolder.h"
#include "page/OptimizeFile.h"
#include "platform/files/CaseBlindFolders.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/ScopedDialogResponder.h"
#include "platform/text/Fields.h"
#include "platform/text/Strings.h"
#include "platform/ui/FileDialogs.h"
#include "prefswindow/PrefsWindow.h"
#include "run/PageOptimizerCall.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QEvent>
#include <QImage>
#include <QMainWindow>
#include <QTimer>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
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
  // Outputs replaced by the second run count as written.
  for (int row = 0; row < main->LogList.ListCount(); ++row) EXPECT_NE(Row(row)[1], "(not saved)") << Row(row)[0];
  ExpectIdle();
}

TEST_F(WholeRun, StopAtTheTwentiethFileEndsAborted) {
  QUILLMERE_SKIP_WITHOUT_CORPUS();
  UseWebFolder(TestSupport::CorpusFolder());
  int handed = 0;
  OptimizeModule::ScopedPageOptimizer stopper([&](const Platform::FolderItemPtr& file, const std::string& text,
                                                  const std::string& level,
                                                  const std::optional<OptimizeModule::SourceAsRead>& asRead) {
    OptimizeModule::OptimizeFile(file, text, level, asRead);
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

// Stop while a large image is optimized, in both of its long roads: the
// PNG optimizer, and (with conversion on) the JPEG encoder. The run ends
// with the image's row, showing no saving, and the image as it was.
TEST_F(WholeRun, StopDuringALongImageEndsTheRunWithItsRowAndTheImageAsItWas) {
  // A large photo-like PNG stored without compression: optimizing it takes
  // far longer than a stop may.
  TestSupport::TemporaryTree site;
  site.MakeFolder("site");
  QImage photo(1200, 1200, QImage::Format_RGB32);
  for (int y = 0; y < photo.height(); ++y) {
    for (int x = 0; x < photo.width(); ++x) photo.setPixel(x, y, qRgb(x % 256, (x * y) % 251, (x + 3 * y) % 256));
  }
  ASSERT_TRUE(photo.save(QString::fromStdString(site.PathOf("site/photo.png")), "PNG", 100));

  for (const bool converted : {false, true}) {
    SCOPED_TRACE(converted ? "converted to a JPEG" : "kept as a PNG");
    TearDown();
    SetUp();
    UseWebFolder(site.PathOf("site"));
    prefs->ConvertPNG.SetValue(converted);
    bool pressed = false;
    QTimer stopper;
    QObject::connect(&stopper, &QTimer::timeout, [&] {
      if (!main->CurrentProcessString.Text().starts_with("Optimizing PNG image")) return;
      stopper.stop();
      pressed = true;
      Click(*main, "S&top");
    });
    stopper.start(1);
    Run("Entire &Web Folder");

    ASSERT_TRUE(pressed);
    EXPECT_EQ(Row(0), (std::vector<std::string>{"web-folder/photo.png", "     0", " 0"}));
    EXPECT_EQ(Row(main->LogList.ListCount() - 1)[0], "- Aborted by user -");
    EXPECT_NE(HistoryLog().find("web-folder/photo.png"), std::string::npos);
    // The output is the whole source, never a part of an optimized image.
    EXPECT_TRUE(ReadBytes(Duplicate() / "photo.png") == ReadBytes(webFolder / "photo.png"));
    std::vector<std::string> outputs;
    for (const auto& entry : fs::directory_iterator(Duplicate())) outputs.push_back(entry.path().filename().string());
    EXPECT_EQ(outputs, std::vector<std::string>{"photo.png"});
    EXPECT_EQ(Snapshot(webFolder), before);
    ExpectIdle();
  }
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
         // Copied as the link it is, never walked.
         EXPECT_TRUE(fs::is_symlink(run.Duplicate() / "loop"));
         EXPECT_EQ(fs::read_symlink(run.Duplicate() / "loop"), run.webFolder);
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

// The notices of runs that end aborted, with the dialog each shows (or
// none), how many pages reached the page optimizer, how many Log rows stay
// and whether the History Log records what was done. A list run is
// started as a drop starts it.
TEST_F(WholeRun, NoticesOfRunsThatEndAborted) {
  using Platform::DialogIcon;
  struct Notice {
    std::string message, explanation;
    std::vector<std::string> buttons;
    DialogIcon icon;
  };
  struct Case {
    const char* name;
    std::function<void(WholeRun&)> prepare;
    const char* inputKind;  // empty: the items listed in DroppedFiles are dropped
    std::vector<Notice> notices;
    int handed;
    int rows;
    // A History Log block for the files handled before the run stopped.
    bool logged = false;
    // The row that says why the run stopped; empty: none.
    std::string why = {};
  };
  const fs::path pages = "html/introduction-to-html/the-html-head";
  const std::string filters = "In Advanced Preferences, under the Filters tab, you have selected to ";
  const auto oneFile = [pages](const std::string& name) {
    return [pages, name](WholeRun& run) {
      std::ofstream(run.webFolder / pages / name) << "<p>text</p>";
      run.before = Snapshot(run.webFolder);
      run.prefs->NotOptimizeSpecialFiles.SetValue(true);
      run.fileDialogs().Answer({(run.webFolder / pages / name).string()});
    };
  };
  const auto dropped = [pages](std::vector<std::string> relatives, bool inDuplicate, std::string answer) {
    return [pages, relatives, inDuplicate, answer](WholeRun& run) {
      if (inDuplicate) {
        fs::create_directories(run.Duplicate() / pages);
        for (const char* name : {"meta-example.html", "css-and-js.html"}) {
          fs::copy_file(run.webFolder / pages / name, run.Duplicate() / pages / name);
        }
      }
      for (const std::string& relative : relatives) {
        const bool duplicate = relative.starts_with("dup:");
        const fs::path path =
            (duplicate ? run.Duplicate() : run.webFolder) / pages / relative.substr(duplicate ? 4 : 0);
        GlobalThings::DroppedFiles.push_back(path.string());
      }
      if (!answer.empty()) run.dialogs().Answer("You should not drag files from your duplicate web folder.", answer);
    };
  };
  const Notice duplicateQuestion{
      "You should not drag files from your duplicate web folder.", "", {"Cancel", "Skip Alerts"}, DialogIcon::Note};
  const Case cases[] = {
      {"empty web folder",
       [](WholeRun& run) {
         fs::remove_all(run.webFolder);
         fs::create_directory(run.webFolder);
         run.before = Snapshot(run.webFolder);
       },
       "Entire &Web Folder",
       {{"This folder is empty.", "", {"OK"}, DialogIcon::Note}},
       0,
       0},
      {"empty chosen folder",
       [](WholeRun& run) {
         fs::create_directory(run.webFolder / "empty");
         run.before = Snapshot(run.webFolder);
         run.fileDialogs().Answer({(run.webFolder / "empty").string() + "/"});
       },
       "Fo&lder -",
       {{"This folder is empty.", "", {"OK"}, DialogIcon::Note}},
       0,
       0},
      {"chosen folder outside the web folder",
       [](WholeRun& run) {
         run.tree.MakeFile(run.Own("elsewhere/page.html"), "<p>text</p>");
         run.fileDialogs().Answer({run.tree.PathOf(run.Own("elsewhere")) + "/"});
       },
       "Fo&lder -",
       {{"This folder does not belong to your web folder.", "", {"Cancel"}, DialogIcon::Note}},
       0,
       0},
      {"one file whose name starts with an underscore",
       oneFile("_notes.html"),
       "F&ile",
       {{"The name of the file \"_notes.html\" starts with an underscore.",
         filters + "not handle files whose name starts with an underscore.",
         {"Cancel"},
         DialogIcon::Caution}},
       0,
       0},
      {"one file whose name starts with a hyphen",
       oneFile("-notes.html"),
       "F&ile",
       {{"The name of the file \"-notes.html\" starts with a hyphen.",
         filters + "not handle files whose name starts with a hyphen.",
         {"Cancel"},
         DialogIcon::Caution}},
       0,
       0},
      {"one file of an extension not in the list",
       oneFile("notes.txt"),
       "F&ile",
       {{"The file extension of the file \"notes.txt\" is not included in the 'File Extensions' list in Advanced "
         "Preferences.",
         "",
         {"Cancel"},
         DialogIcon::Caution}},
       0,
       0},
      {"one hidden file is refused without a notice", oneFile(".notes.html"), "F&ile", {}, 0, 0},
      {"a folder in a list: the items after it are not handed on",
       dropped({"meta-example.html", "../the-html-head", "css-and-js.html"}, false, ""),
       "",
       {},
       1,
       2,
       true,
       "- The folder \"the-html-head\" and the items after it were not optimized: drop a folder on the DROP SPOT "
       "or choose it with Folder -"},
      {"a list of a folder alone: nothing is handed on, and the Log says why",
       dropped({"../the-html-head"}, false, ""),
       "",
       {},
       0,
       1,
       false,
       "- The folder \"the-html-head\" and the items after it were not optimized: drop a folder on the DROP SPOT "
       "or choose it with Folder -"},
      {"items of the duplicate answered Cancel: each asks, none after the first is handed on",
       dropped({"meta-example.html", "dup:meta-example.html", "css-and-js.html", "dup:css-and-js.html"}, true,
               "Cancel"),
       "",
       {duplicateQuestion, duplicateQuestion},
       1,
       1,
       true},
      {"items of the duplicate answered Skip Alerts: the list ends",
       dropped({"meta-example.html", "dup:meta-example.html", "css-and-js.html", "dup:css-and-js.html"}, true,
               "Skip Alerts"),
       "",
       {duplicateQuestion},
       1,
       1,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    UseWebFolder(TestSupport::FixtureSite());
    int handed = 0;
    OptimizeModule::ScopedPageOptimizer counter([&](const Platform::FolderItemPtr& file, const std::string& text,
                                                    const std::string& level,
                                                    const std::optional<OptimizeModule::SourceAsRead>& asRead) {
      ++handed;
      OptimizeModule::OptimizeFile(file, text, level, asRead);
    });
    c.prepare(*this);
    if (std::string(c.inputKind).empty()) {
      GlobalThings::FilesDropped = GlobalThings::draggingItems = true;
      main->StartProcess();
      main->Worker.WaitUntilFree();
      while (main->Timer8.Mode() != Platform::TimerMode::Off) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
      }
      GlobalThings::draggingItems = false;
    } else {
      Run(c.inputKind);
    }
    ASSERT_EQ(dialogs().Requests().size(), c.notices.size());
    for (std::size_t i = 0; i < c.notices.size(); ++i) {
      const Platform::DialogRequest& shown = dialogs().Requests()[i];
      EXPECT_EQ(shown.message, c.notices[i].message);
      EXPECT_EQ(shown.explanation, c.notices[i].explanation);
      EXPECT_EQ(std::multiset<std::string>(shown.buttons.begin(), shown.buttons.end()),
                std::multiset<std::string>(c.notices[i].buttons.begin(), c.notices[i].buttons.end()));
      EXPECT_EQ(shown.icon, c.notices[i].icon);
    }
    EXPECT_EQ(handed, c.handed);
    EXPECT_EQ(main->LogList.ListCount(), c.rows);
    if (!c.why.empty() && c.rows > 0) {
      EXPECT_EQ(main->LogList.Cell(c.rows - 1, 0), c.why);
    }
    EXPECT_EQ(main->CurrentProcessString.Text(), "Aborted");
    if (c.logged) {
      EXPECT_NE(HistoryLog().find(main->LogList.Cell(0, 0)), std::string::npos);
    } else {
      EXPECT_TRUE(HistoryLog().empty());
    }
    EXPECT_EQ(Snapshot(webFolder), before);
    ExpectIdle();
  }
}

// Whether each file of the duplicate bears the mark of a copy that holds
// its original's bytes, by relative path.
std::map<std::string, bool> UnoptimizedMarks(const fs::path& root) {
  std::map<std::string, bool> marks;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || entry.is_symlink()) continue;
    marks[fs::relative(entry.path(), root).string()] =
        UnoptimizedCopy::Marked(*Platform::FolderItem::FromPath(entry.path().string()));
  }
  return marks;
}

// A first run over the entire web folder writes the texts it takes without
// copying them first, and copies whatever it did not write once its walk
// is over: pages it excludes, leaves unoptimized or cannot save smaller,
// files outside its list, links. Its Log and its duplicate (bytes, modes,
// dates and marks) are those of the same run over a duplicate that holds a
// copy of every file beforehand. And a run that ends before its walk
// (its web folder excluded) still leaves a whole duplicate.
TEST_F(WholeRun, AFirstRunEndsWithTheDuplicateOfARunOverFreshCopies) {
  // With Smart Handling on, the file test looks for each file's copy.
  for (const bool smartHandling : {false, true}) {
    SCOPED_TRACE(smartHandling ? "Smart Handling on" : "Smart Handling off");
    TearDown();
    SetUp();
    main->SmartHandlingOn.SetValue(smartHandling);
    UseWebFolder(TestSupport::FixtureSite());
    const fs::path specials = webFolder / "specials";
    fs::create_directories(specials);
    const std::map<std::string, std::string> specialFiles = {
        {"tight.html", "<p>x</p>"},
        {"empty.html", ""},
        {"wide.html", std::string("\xFF\xFE<\0p\0>\0 \0 \0a\0<\0/\0p\0>\0", 20)},
        {"encoded.php", "<?php $__FILE__=__FILE__; echo 1; ?>\n\n   <p>  a  </p>\n"},
        {"excluded.html", "<p>   kept   as   it   is   </p>\n\n"},
        {"notes.txt", "<p>   not   a   web   file   </p>\n"},
        {".hidden.html", "<p>   hidden   </p>\n"},
    };
    for (const auto& [name, bytes] : specialFiles) std::ofstream(specials / name, std::ios::binary) << bytes;
    fs::create_symlink("tight.html", specials / "link.html");
    before = Snapshot(webFolder);
    GlobalThings::ExcludedFilesFolders = "excluded.html";

    const auto expectWholeDuplicate = [&] {
      for (const auto& [relative, record] : before) {
        if (IsVisiblePath(relative)) {
          EXPECT_TRUE(fs::exists(fs::symlink_status(Duplicate() / relative))) << relative;
        }
      }
    };
    const auto runOutcome = [&] {
      std::vector<std::vector<std::string>> rows;
      for (int row = 0; row < main->LogList.ListCount(); ++row) rows.push_back(Row(row));
      // A folder's date is when the run last changed it.
      auto files = Snapshot(Duplicate());
      std::erase_if(files, [this](const auto& item) { return fs::is_directory(Duplicate() / item.first); });
      return std::tuple(rows, files, UnoptimizedMarks(Duplicate()));
    };
    Run("Entire &Web Folder");
    ASSERT_EQ(main->CurrentProcessString.Text(), "Finished");
    const auto firstRun = runOutcome();
    expectWholeDuplicate();
    EXPECT_EQ(ReadBytes(Duplicate() / "specials/excluded.html"), specialFiles.at("excluded.html"));
    EXPECT_EQ(ReadBytes(Duplicate() / "specials/notes.txt"), specialFiles.at("notes.txt"));
    EXPECT_TRUE(fs::is_symlink(Duplicate() / "specials/link.html"));

    fs::remove_all(Duplicate());
    OptimizeModule::UpdateDuplicateWFContents(Platform::FolderItem::FromPath(webFolder.string()),
                                              Platform::FolderItem::FromPath(GlobalThings::OptimizerOutputPath));
    Run("Entire &Web Folder");
    ASSERT_EQ(main->CurrentProcessString.Text(), "Finished");
    EXPECT_EQ(runOutcome(), firstRun);
    EXPECT_EQ(Snapshot(webFolder), before);

    fs::remove_all(Duplicate());
    GlobalThings::ExcludedFilesFolders = kWebFolderName;
    Run("Entire &Web Folder");
    EXPECT_EQ(main->CurrentProcessString.Text(), "Aborted");
    expectWholeDuplicate();
    EXPECT_EQ(ReadBytes(Duplicate() / "specials/tight.html"), specialFiles.at("tight.html"));
    ExpectIdle();
  }
}

// A folder new to the web folder is made in a duplicate that the run then
// names in upper case: what the run left out and did not write there (an
// excluded page) is still copied, into the duplicate under its new name.
TEST_F(WholeRun, CopiesLeftOutAreMadeInTheDuplicateUnderItsNewName) {
  UseWebFolder(TestSupport::FixtureSite());
  Run("Entire &Web Folder");
  ASSERT_TRUE(fs::is_directory(Duplicate()));
  fs::create_directories(webFolder / "added");
  std::ofstream(webFolder / "added/excluded.html") << "<p>   kept   </p>\n";
  std::ofstream(webFolder / "added/page.html") << "<p>   new   </p>\n";
  before = Snapshot(webFolder);
  GlobalThings::ExcludedFilesFolders = "excluded.html";
  prefs->Find<Platform::CheckBox>("CapDupWebFolderName").SetValue(true);
  Run("Entire &Web Folder");
  EXPECT_EQ(main->CurrentProcessString.Text(), "Finished");
  const fs::path renamed = fs::path(GlobalThings::OptimizerOutputPath) / "WEB-FOLDER";
  ASSERT_TRUE(fs::is_directory(renamed));
  EXPECT_EQ(ReadBytes(renamed / "added/excluded.html"), "<p>   kept   </p>\n");
  EXPECT_EQ(ReadBytes(renamed / "added/page.html"), "<p> new </p>");
  EXPECT_EQ(Snapshot(webFolder), before);
}

TEST_F(WholeRun, APageDeletedDuringTheRunGetsNoErrorAndTheRunFinishes) {
  QUILLMERE_SKIP_WITHOUT_CORPUS();
  UseWebFolder(TestSupport::CorpusFolder());
  const auto pages = WebFileLabels(webFolder);
  // The last web file in the walk's order is gone before the walk gets there.
  int handed = 0;
  fs::path deleted;
  OptimizeModule::ScopedPageOptimizer deleter([&](const Platform::FolderItemPtr& file, const std::string& text,
                                                  const std::string& level,
                                                  const std::optional<OptimizeModule::SourceAsRead>& asRead) {
    OptimizeModule::OptimizeFile(file, text, level, asRead);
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

// A run puts its PNG copies into "pngfolder" only once the emptying that
// the last run's end armed, or that its own leftovers call for, has ended:
// the run's first file meets the timer off and the leftovers gone, the
// locked one kept.
TEST_F(WholeRun, ARunStartsOnlyOnceThePngFoldersEmptyingHasEnded) {
  const Platform::FolderItemPtr pngFolder = OptimizeModule::PngFolder();
  ASSERT_TRUE(pngFolder);
  const fs::path png = pngFolder->NativePath();
  struct Case {
    const char* name;
    bool armedByTheLastRun;
    std::vector<std::string> leftovers;
  };
  const Case cases[] = {
      {"armed by the last run's end, folder empty", true, {}},
      {"leftovers", false, {"left.png", "locked.png"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    UseWebFolder(TestSupport::FixtureSite());
    fs::create_directories(png);
    for (const std::string& name : c.leftovers) std::ofstream(png / name) << "x";
    if (!c.leftovers.empty()) fs::permissions(png / "locked.png", fs::perms::owner_read);
    if (c.armedByTheLastRun) main->Timer8.SetMode(Platform::TimerMode::Single);
    std::optional<Platform::TimerMode> modeAtFirstFile;
    std::string namesAtFirstFile;
    OptimizeModule::ScopedPageOptimizer watcher([&](const Platform::FolderItemPtr& file, const std::string& text,
                                                    const std::string& level,
                                                    const std::optional<OptimizeModule::SourceAsRead>& asRead) {
      if (!modeAtFirstFile) {
        modeAtFirstFile = main->Timer8.Mode();
        for (const auto& entry : fs::directory_iterator(png)) namesAtFirstFile += entry.path().filename().string();
      }
      OptimizeModule::OptimizeFile(file, text, level, asRead);
    });
    Run("Entire &Web Folder");
    ASSERT_TRUE(modeAtFirstFile);
    EXPECT_EQ(*modeAtFirstFile, Platform::TimerMode::Off);
    EXPECT_EQ(namesAtFirstFile, c.leftovers.empty() ? "" : "locked.png");
    if (!c.leftovers.empty()) fs::permissions(png / "locked.png", fs::perms::owner_all);
  }
}

// Two pages whose names differ only in letter case never share an output.
// Where the disk tells case apart each gets its own, also when the
// duplicate lacks the second one's copy. Where it ignores case the second
// cannot have one: its row says so and it counts as nothing saved, in the
// Log, the totals and the History Log, and the first one's output stays
// the first one's.
TEST_F(WholeRun, PagesWhoseNamesDifferOnlyInCaseNeverShareAnOutput) {
  struct Case {
    const char* name;
    bool caseBlind;
    std::string lowerRow, lowerOutput, totalSaved;
  };
  const Case cases[] = {
      {"disk that tells case apart", false, "     2", "<p> lower </p>", "4"},
      {"disk that ignores case", true, "(not saved: case clash)", "", "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    tree.MakeFile(Own("source/Case.html"), "<p>  upper  </p>");
    tree.MakeFile(Own("source/case.html"), "<p>  lower  </p>");
    UseWebFolder(tree.PathOf(Own("source")));
    std::optional<Platform::Testing::ScopedCaseBlindFolders> caseBlind;
    if (c.caseBlind) caseBlind.emplace(GlobalThings::OptimizerOutputPath);
    Run("Entire &Web Folder");
    if (!c.caseBlind) {
      fs::remove(Duplicate() / "case.html");
      Run("Entire &Web Folder");
    }

    EXPECT_EQ(main->CurrentProcessString.Text(), "Finished");
    EXPECT_EQ(Row(0), (std::vector<std::string>{"web-folder/Case.html", "     2", "13"}));
    EXPECT_EQ(Row(1)[0], "web-folder/case.html");
    EXPECT_EQ(Row(1)[1], c.lowerRow);
    EXPECT_EQ(main->LogList.Cell(3, 1), c.totalSaved);
    EXPECT_EQ(ReadBytes(Duplicate() / "Case.html"), "<p> upper </p>");
    if (c.caseBlind) {
      EXPECT_FALSE(fs::exists(Duplicate() / "case.html"));
    } else {
      EXPECT_EQ(ReadBytes(Duplicate() / "case.html"), c.lowerOutput);
    }
    const std::vector<std::string> lines = SplitCR(HistoryLog());
    ASSERT_GE(lines.size(), 11u);
    const std::size_t lastBlock = lines.size() - 11;
    EXPECT_TRUE(lines[lastBlock + 3].ends_with("\t" + c.lowerRow + "\t" + Row(1)[2])) << lines[lastBlock + 3];
    EXPECT_TRUE(lines[lastBlock + 5].ends_with("\t" + c.totalSaved + "\t" + main->LogList.Cell(3, 2)))
        << lines[lastBlock + 5];
    EXPECT_EQ(Snapshot(webFolder), before);
    ExpectIdle();
  }
}

// Two folders whose names differ only in letter case never share an
// output either. Where the disk tells case apart, a file of the second
// whose folder went from the duplicate in the middle of the run has it made
// again, with its other files, rather than writing into the first one's.
// Where the disk ignores case the second cannot have a folder of its own:
// none of its files is written into the first one's, whether the first
// holds a file of that name or not, and each row says so and counts
// nothing saved.
TEST_F(WholeRun, FoldersWhoseNamesDifferOnlyInCaseNeverShareAnOutput) {
  struct Case {
    const char* name;
    bool caseBlind;
    std::string lowerRow, totalSaved;
    std::set<std::string> outputs;
  };
  const Case cases[] = {
      {"disk that tells case apart, folder gone during the run",
       false,
       "     2",
       "6",
       {"Dir", "Dir/page.html", "dir", "dir/notes.txt", "dir/only.html", "dir/page.html"}},
      {"disk that ignores case", true, "(not saved: case clash)", "2", {"Dir", "Dir/page.html"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    tree.MakeFile(Own("source/Dir/page.html"), "<p>  upper  </p>");
    tree.MakeFile(Own("source/dir/page.html"), "<p>  lower  </p>");
    tree.MakeFile(Own("source/dir/only.html"), "<p>  only  </p>");
    tree.MakeFile(Own("source/dir/notes.txt"), "not a web file");
    UseWebFolder(tree.PathOf(Own("source")));
    std::optional<Platform::Testing::ScopedCaseBlindFolders> caseBlind;
    if (c.caseBlind) caseBlind.emplace(GlobalThings::OptimizerOutputPath);
    bool removed = false;
    OptimizeModule::ScopedPageOptimizer remover([&](const Platform::FolderItemPtr& file, const std::string& text,
                                                    const std::string& level,
                                                    const std::optional<OptimizeModule::SourceAsRead>& asRead) {
      OptimizeModule::OptimizeFile(file, text, level, asRead);
      if (!c.caseBlind && level == "Dir/page.html" && !removed) removed = fs::remove_all(Duplicate() / "dir") > 0;
    });
    Run("Entire &Web Folder");
    // A folder made again asks for a new run over the same input, which is
    // let finish too: the Log shows that run, the History Log both.
    while (main->Timer11.Mode() != Platform::TimerMode::Off || main->Worker.Busy() ||
           main->Timer8.Mode() != Platform::TimerMode::Off) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }

    EXPECT_EQ(main->CurrentProcessString.Text(), "Finished");
    const std::map<std::string, std::string> expectedRows = {{"web-folder/Dir/page.html", "     2"},
                                                             {"web-folder/dir/only.html", c.lowerRow},
                                                             {"web-folder/dir/page.html", c.lowerRow}};
    std::map<std::string, std::string> rows;
    for (int row = 0; row < 3; ++row) rows[Row(row)[0]] = Row(row)[1];
    EXPECT_EQ(rows, expectedRows);
    EXPECT_EQ(main->LogList.Cell(4, 1), c.totalSaved);
    // The first run's rows and total, label, saving and percentage
    // separated by TABs.
    const std::vector<std::string> lines = SplitCR(HistoryLog());
    ASSERT_GE(lines.size(), 7u);
    ASSERT_TRUE(lines[0].starts_with("- LOG  "));
    std::map<std::string, std::string> historyRows;
    for (int row = 2; row <= 4; ++row)
      historyRows[Platform::Trim(Platform::NthFieldB(lines[row], "\t", 1))] = Platform::NthFieldB(lines[row], "\t", 2);
    EXPECT_EQ(historyRows, expectedRows);
    EXPECT_TRUE(lines[6].ends_with("\t" + c.totalSaved + "\t" + main->LogList.Cell(4, 2))) << lines[6];
    std::set<std::string> outputs;
    for (const auto& entry : fs::recursive_directory_iterator(Duplicate()))
      outputs.insert(fs::relative(entry.path(), Duplicate()).string());
    EXPECT_EQ(outputs, c.outputs);
    EXPECT_EQ(ReadBytes(Duplicate() / "Dir/page.html"), "<p> upper </p>");
    EXPECT_EQ(Snapshot(webFolder), before);
    ExpectIdle();
  }
}

int HistoryLogBlocks(const std::string& historyLog) {
  int blocks = 0;
  for (std::size_t at = 0; (at = historyLog.find("- LOG  ", at)) != std::string::npos; ++at) ++blocks;
  return blocks;
}

// A folder of the duplicate that cannot be made (a file holds its name):
// its files are tried once more after the tree was brought up to date and
// end "(not saved)", and no new run follows. Nor does one follow a stop,
// also when a retry that made its folder again had asked for one.
TEST_F(WholeRun, AnOutputFolderThatCannotBeMadeIsTriedOnceAndStartsNoNewRun) {
  for (const char* page : {"a.html", "sub/b.html", "sub/c.html"}) tree.MakeFile(Own("source/") + page, "<p>x</p>");
  UseWebFolder(tree.PathOf(Own("source")));
  fs::create_directories(Duplicate());
  std::ofstream(Duplicate() / "sub") << "a file where the folder goes";
  const auto settle = [] {
    for (int turn = 0; turn < 10; ++turn) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  };

  Run("Entire &Web Folder");
  settle();
  EXPECT_EQ(main->Timer11.Mode(), Platform::TimerMode::Off);
  EXPECT_EQ(HistoryLogBlocks(HistoryLog()), 1);
  EXPECT_EQ(Row(0), (std::vector<std::string>{"web-folder/a.html", "     0", " 0"}));
  EXPECT_EQ(Row(1), (std::vector<std::string>{"web-folder/sub/b.html", "(not saved)", " 0"}));
  EXPECT_EQ(Row(2), (std::vector<std::string>{"web-folder/sub/c.html", "(not saved)", " 0"}));

  fs::remove(Duplicate() / "sub");
  OptimizeModule::ScopedPageOptimizer stopper([&](const Platform::FolderItemPtr& file, const std::string& text,
                                                  const std::string& level,
                                                  const std::optional<OptimizeModule::SourceAsRead>& asRead) {
    if (file->Name() == "b.html") fs::remove_all(Duplicate() / "sub");
    OptimizeModule::OptimizeFile(file, text, level, asRead);
    if (file->Name() == "b.html") {
      EXPECT_EQ(main->Timer11.Mode(), Platform::TimerMode::Single);
      Click(*main, "S&top");
    }
  });
  Run("Entire &Web Folder");
  settle();
  EXPECT_EQ(ReadBytes(Duplicate() / "sub/b.html"), "<p>x</p>");
  EXPECT_EQ(main->Timer11.Mode(), Platform::TimerMode::Off);
  EXPECT_EQ(HistoryLogBlocks(HistoryLog()), 2);
  EXPECT_EQ(main->CurrentProcessString.Text(), "Aborted");
  ExpectIdle();
}

// A small tmpfs over a folder for the object's lifetime, where mounting is
// allowed (as root).
class SmallTmpfs {
 public:
  explicit SmallTmpfs(fs::path folder) : folder_(std::move(folder)) {
    mounted_ = mount("tmpfs", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=2m,mode=0755") == 0;
  }
  ~SmallTmpfs() {
    if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
  }
  SmallTmpfs(const SmallTmpfs&) = delete;
  SmallTmpfs& operator=(const SmallTmpfs&) = delete;

  bool Mounted() const { return mounted_; }

  // Writes a file until not one more byte fits.
  bool Fill() const {
    const int file = open((folder_ / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (file < 0) return false;
    const std::string block(65536, 'x');
    while (write(file, block.data(), block.size()) > 0) {
    }
    const bool full = errno == ENOSPC;
    close(file);
    return full;
  }

  bool MakeReadOnly() const {
    fs::remove(folder_ / "filler");
    return mount("tmpfs", folder_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0;
  }

 private:
  fs::path folder_;
  bool mounted_ = false;
};

// Gives every folder of a tree the mode.
bool SetFolderModes(const fs::path& root, fs::perms mode) {
  std::vector<fs::path> folders{root};
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_directory() && !entry.is_symlink()) folders.push_back(entry.path());
  }
  for (const fs::path& folder : folders) fs::permissions(folder, mode);
  return true;
}

// The files of a tree as Snapshot records them; folders are left out, as
// a failed write may touch their times.
std::map<std::string, std::string> FilesBelow(const fs::path& root) {
  std::map<std::string, std::string> files = Snapshot(root);
  std::erase_if(files, [&root](const auto& item) { return fs::is_directory(root / item.first); });
  return files;
}

// The Optimizer Output folder full, then read-only, after a first run
// filled the duplicate: the first file that cannot be saved (an image, the
// first file of the walk) gets its row, the message names the folder (or
// the disk) and why, and the run ends there as one the program stopped,
// every row in the History Log before the abort line. The outputs of the
// first run stay as they were. As root on a small tmpfs; otherwise only
// the read-only case, by the folders' modes.
TEST_F(WholeRun, OutputThatCannotBeWrittenIsNamedAndEndsTheRunAborted) {
  const fs::path output = GlobalThings::OptimizerOutputPath;
  const SmallTmpfs tmpfs(output);
  if (geteuid() == 0 && !tmpfs.Mounted()) GTEST_SKIP() << "no tmpfs can be mounted here";
  UseWebFolder(TestSupport::FixtureSite());
  Run("Entire &Web Folder");
  ASSERT_EQ(main->CurrentProcessString.Text(), "Finished");
  const auto oldOutputs = FilesBelow(Duplicate());
  const auto webFiles = WebFileLabels(webFolder);
  ASSERT_EQ(FileRowLabels(5), std::multiset<std::string>(webFiles.begin(), webFiles.end()));

  struct Case {
    const char* name;
    std::function<bool()> makeUnwritable;
    std::string messageStart, messageEnd;
  };
  const Case cases[] = {
      {"full", [&tmpfs] { return tmpfs.Mounted() && tmpfs.Fill(); },
       "The disk \"" + output.parent_path().string() + "\"", " is full."},
      {"read-only",
       [&] { return tmpfs.Mounted() ? tmpfs.MakeReadOnly() : SetFolderModes(Duplicate(), fs::perms(0555)); },
       "The Optimizer Output folder \"" + Duplicate().string(), "\" is read-only."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.makeUnwritable()) continue;
    const std::size_t dialogsBefore = dialogs().Requests().size();
    Run("Entire &Web Folder");
    EXPECT_EQ(main->CurrentProcessString.Text(), "Aborted");
    ASSERT_EQ(dialogs().Requests().size(), dialogsBefore + 1);
    const std::string& message = dialogs().Requests().back().message;
    EXPECT_TRUE(message.starts_with(c.messageStart) && message.ends_with(c.messageEnd)) << message;

    // The file rows, the summary rows and the abort row; the last file row
    // is the one that could not be saved.
    const int count = main->LogList.ListCount();
    ASSERT_EQ(count, 7);
    EXPECT_EQ(Row(count - 1)[0], "- Aborted by program -");
    EXPECT_TRUE(Row(0)[0].ends_with("/dove.png")) << Row(0)[0];
    EXPECT_EQ(Row(0)[1], "(not saved)");
    const std::vector<std::string> lines = SplitCR(HistoryLog());
    ASSERT_GE(lines.size(), static_cast<std::size_t>(count + 3));
    EXPECT_EQ(lines[lines.size() - 3], "- Aborted by program -");
    EXPECT_TRUE(lines[lines.size() - 5].starts_with("Average load")) << lines[lines.size() - 5];

    EXPECT_EQ(FilesBelow(Duplicate()), oldOutputs);
    EXPECT_EQ(Snapshot(webFolder), before);
    ExpectIdle();
  }
  if (!tmpfs.Mounted()) SetFolderModes(Duplicate(), fs::perms(0755));
}

}  // namespace
