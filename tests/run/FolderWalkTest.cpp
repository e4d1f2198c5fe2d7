// The two walks of a folder run over temporary trees, with a recording
// stand-in for the page optimizer: what is counted, what is handed on with
// which text and path, the totals, names tidied on disk, stops at any
// level, links, and files that cannot be read.
#include "RunFixture.h"
#include "TestFiles.h"
#include "platform/runtime/Thread.h"
#include "run/PageOptimizerCall.h"
#include "run/ProcessThread.h"

#include <QCoreApplication>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <vector>

namespace {

struct Handed {
  std::string name, text, level;
  bool operator==(const Handed&) const = default;
};

class FolderWalk : public RunFixture {
 protected:
  // Counts and walks a folder of the tree as a run does.
  void Walk(const std::string& relative = "website/site") {
    const Platform::FolderItemPtr folder = tree.Item(relative);
    thread.CountFiles(folder);
    if (GlobalThings::TotalWebFiles > 0) thread.HandleFiles(folder);
  }

  std::vector<std::string> HandedNames() const {
    std::vector<std::string> names;
    for (const Handed& file : handed) names.push_back(file.name);
    return names;
  }

  std::vector<std::string> Row(int row) const {
    return {main->LogList.Cell(row, 0), main->LogList.Cell(row, 1), main->LogList.Cell(row, 2)};
  }

  ProcessThread thread;
  std::vector<Handed> handed;
  // Called with the number of files handed on so far, after each.
  std::function<void(std::size_t)> afterFile = [](std::size_t) {};
  OptimizeModule::ScopedPageOptimizer standIn{[this](const Platform::FolderItemPtr& file, const std::string& text,
                                                     const std::string& level,
                                                     const std::optional<OptimizeModule::SourceAsRead>&) {
    handed.push_back({file->Name(), text, level});
    afterFile(handed.size());
  }};
};

TEST_F(FolderWalk, WithoutSubFoldersCountsAndHandsOnTheTopLevelOnly) {
  GlobalThings::recursiveFolder = false;
  tree.MakeFile(Web("a.html"), "a");
  tree.MakeFile(Web("b.html"), "b");
  for (const char* page : {"c.html", "d.html", " e.html "}) tree.MakeFile(Web(std::string(" sub/") + page), "x");

  Walk();

  EXPECT_EQ(GlobalThings::TotalWebFiles, 2);
  EXPECT_EQ(handed, (std::vector<Handed>{{"a.html", "a", "a.html"}, {"b.html", "b", "b.html"}}));
  EXPECT_EQ(main->ProgressBar1.Value(), 2);
  EXPECT_EQ(main->FilesProcessingNumber.Text(), "2");
  EXPECT_TRUE(main->van.Visible());
  // The names in the sub-folder are tidied all the same.
  EXPECT_EQ(tree.Names(Web("")), "a.html,b.html,sub");
  EXPECT_EQ(tree.Names(Web("sub")), "c.html,d.html,e.html");
}

TEST_F(FolderWalk, WithSubFoldersHandsOnEveryLevelWithItsPathBelowTheWebFolder) {
  tree.MakeFile(Web("index.html"), "i");
  tree.MakeFile(Web("news/2024/march.html"), "m");
  tree.MakeFile(Web("news/list.html"), "l");

  Walk();

  EXPECT_EQ(GlobalThings::TotalWebFiles, 3);
  EXPECT_EQ(handed, (std::vector<Handed>{{"index.html", "i", "index.html"},
                                         {"march.html", "m", "news/2024/march.html"},
                                         {"list.html", "l", "news/list.html"}}));
  EXPECT_EQ(thread.Level, "news/list.html");
  EXPECT_EQ(GlobalThings::ItemPath, tree.PathOf(Web("news/list.html")));
  EXPECT_EQ(thread.pos, static_cast<std::int32_t>(tree.PathOf("website/").size()) + 1);
}

// Every step down to a folder deeper than the one entered last counts: A
// and B count, C does not (it is shallower than B), D does; an empty
// folder is passed over.
TEST_F(FolderWalk, CountsTheFolderLevelsItStepsDown) {
  tree.MakeFile(Web("A/B/b.html"));
  tree.MakeFolder(Web("A/B/Empty"));
  tree.MakeFile(Web("C/D/d.html"));
  Walk();
  EXPECT_EQ(OptimizeModule::totalLevels, 4);
}

TEST_F(FolderWalk, AddsUpEveryVisibleFileAndEveryFileHandedOn) {
  tree.MakeFile(Web("index.html"), "0123456789");
  tree.MakeFile(Web("_notes.html"), std::string(20, 'n'));
  tree.MakeFile(Web(".hidden.html"), std::string(40, 'h'));
  tree.MakeFile(Web("readme.txt"), "abc");
  tree.MakeFile(Web("logo.png.html"), "<img>");

  Walk();

  EXPECT_EQ(OptimizeModule::origSize, 10 + 20 + 3 + 5);
  EXPECT_EQ(OptimizeModule::webSize, 10 + 5);
  // The page named like an image goes on unread.
  EXPECT_EQ(handed,
            (std::vector<Handed>{{"index.html", "0123456789", "index.html"}, {"logo.png.html", "", "logo.png.html"}}));
  EXPECT_TRUE(thread.isJpegPng);
  // The page's text went with the page; the image's was never read.
  EXPECT_EQ(thread.FileText, "");
}

TEST_F(FolderWalk, TidiesNamesOnDiskAndKeepsANameWhoseTidyFormIsTaken) {
  tree.MakeFile(Web(" index.html "), "i");
  tree.MakeFile(Web(" img/logo.png"), "png");
  tree.MakeFile(Web(" page.html "), "blanks");
  tree.MakeFile(Web("page.html"), "plain");

  Walk();

  EXPECT_EQ(tree.Names(Web("")), " page.html ,img,index.html,page.html");
  EXPECT_EQ(tree.Contents(Web(" page.html ")), "blanks");
  EXPECT_EQ(tree.Contents(Web("page.html")), "plain");
  EXPECT_EQ(handed, (std::vector<Handed>{{" page.html ", "blanks", " page.html "},
                                         {"logo.png", "", "img/logo.png"},
                                         {"index.html", "i", "index.html"},
                                         {"page.html", "plain", "page.html"}}));
  ASSERT_EQ(main->LogList.ListCount(), 1);
  EXPECT_EQ(Row(0), (std::vector<std::string>{"site/ page.html ", "(not renamed)", ""}));
}

TEST_F(FolderWalk, AStopOrAFailedFileEndsTheWalkAtEveryLevel) {
  for (const char* page : {"a.html", "b/c.html", "b/d/e.html", "b/d/f.html", "b/g.html", "h.html"})
    tree.MakeFile(Web(page), "x");
  for (bool MainWindowShared::*flag : {&MainWindowShared::StopButtonPressed, &MainWindowShared::SaveOptFileError}) {
    handed.clear();
    main->*flag = false;
    afterFile = [this, flag](std::size_t count) {
      if (count == 3) main->*flag = true;
    };
    Walk();
    EXPECT_EQ(HandedNames(), (std::vector<std::string>{"a.html", "c.html", "e.html"}));
    main->*flag = false;
  }
}

TEST_F(FolderWalk, NeverEntersALink) {
  tree.MakeFile(Web("page.html"), "p");
  tree.MakeLink(Web("loop"), tree.PathOf(Web("")));
  tree.MakeLink(Web("alias.html"), tree.PathOf(Web("page.html")));
  Walk();
  EXPECT_EQ(HandedNames(), std::vector<std::string>{"page.html"});
  EXPECT_EQ(GlobalThings::TotalWebFiles, 1);
  EXPECT_EQ(OptimizeModule::totalLevels, 1);
}

// A page that cannot be read: as root permissions stop nothing, so a Unix
// socket bound under the page's name stands in.
void MakeUnreadable(const std::string& path) {
  if (geteuid() != 0) {
    TestSupport::WriteFile(path, "secret");
    chmod(path.c_str(), 0);
    return;
  }
  const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
  close(socket);
}

TEST_F(FolderWalk, AFileItCannotReadOrThatHasGoneGetsItsRowAndTheWalkGoesOn) {
  tree.MakeFile(Web("a.html"), "a");
  tree.MakeFile(Web("gone.html"), "g");
  MakeUnreadable(tree.PathOf(Web("locked.html")));
  // An image's reader would wait for ever for the pipe's writer.
  ASSERT_EQ(mkfifo(tree.PathOf(Web("feed.png")).c_str(), 0644), 0);
  tree.MakeFile(Web("z/z.html"), "z");
  afterFile = [this](std::size_t count) {
    if (count == 1) std::filesystem::remove(tree.PathOf(Web("gone.html")));
  };

  Walk();

  EXPECT_EQ(HandedNames(), (std::vector<std::string>{"a.html", "z.html"}));
  ASSERT_EQ(main->LogList.ListCount(), 3);
  EXPECT_EQ(Row(0), (std::vector<std::string>{"site/feed.png", "(not readable)", ""}));
  EXPECT_EQ(Row(1), (std::vector<std::string>{"site/gone.html", "(not found)", ""}));
  EXPECT_EQ(Row(2), (std::vector<std::string>{"site/locked.html", "(not readable)", ""}));
  EXPECT_EQ(OptimizeModule::webSize, 2);
  EXPECT_EQ(main->ProgressBar1.Value(), 5);
}

// 524288 bytes of stack carry the walks through a deeply nested site.
TEST_F(FolderWalk, RunsOnTheRunThreadsStackThroughADeepTree) {
  std::string deep;
  for (int level = 0; level < 60; ++level) deep += "level" + std::to_string(level) + "/";
  tree.MakeFile(Web(deep + "deep.html"), "d");
  Platform::Thread worker([this] { Walk(); });
  ASSERT_TRUE(worker.Run());
  while (worker.State() != Platform::ThreadState::NotRunning) QCoreApplication::processEvents();
  EXPECT_FALSE(worker.UncaughtException());
  EXPECT_EQ(HandedNames(), std::vector<std::string>{"deep.html"});
  EXPECT_EQ(OptimizeModule::totalLevels, 61);
}

TEST(ProcessThreadProperties, StartEmpty) {
  const ProcessThread thread;
  EXPECT_EQ(thread.StackSize(), 524288u);
  EXPECT_EQ(thread.prg, 0);
  EXPECT_EQ(thread.pos, 0);
  EXPECT_EQ(thread.ap, 0);
  EXPECT_EQ(thread.textStream, nullptr);
  EXPECT_EQ(thread.fOrig, nullptr);
  EXPECT_EQ(thread.f2, nullptr);
  EXPECT_EQ(thread.dest2, nullptr);
  EXPECT_FALSE(thread.dt.has_value());
  EXPECT_FALSE(thread.noFilesAvailable);
  EXPECT_FALSE(thread.isJpegPng);
  for (const std::string* text : {&thread.FileText, &thread.Level, &thread.im, &thread.pn}) EXPECT_EQ(*text, "");
}

// Two images of 3 GiB each (sparse files, handed on unread).
TEST_F(FolderWalk, SizesBeyondFourGigabytesStayExact) {
  constexpr std::int64_t threeGiB = std::int64_t{3} << 30;
  for (const char* image : {"big1.png", "big2.png"}) {
    tree.MakeFile(Web(image));
    std::filesystem::resize_file(tree.PathOf(Web(image)), threeGiB);
  }
  Walk();
  EXPECT_EQ(OptimizeModule::origSize, 2 * threeGiB);
  EXPECT_EQ(OptimizeModule::webSize, 2 * threeGiB);
}

}  // namespace
