// Smart Handling by file size: the backup folder in the preferences folder
// decides which files a run takes, and gets a file's copy only once the
// file's output was written.
#include "PageSite.h"
#include "TestFiles.h"
#include "core/GlobalThings.h"
#include "core/UnoptimizedCopy.h"
#include "optimizers/RunTotals.h"

#include <cerrno>
#include <filesystem>

namespace {

using OptimizeModule::Testing::OutputFillers;
using OptimizeModule::Testing::ScopedOutputFillers;
using PageTesting::PageSite;
namespace fs = std::filesystem;

// Both pages are ten bytes long but differ, so only a check by size lets a copy of one stand for
// the other.
const std::string kPage = "<p>one</p>";
const std::string kSameSize = "<p>two</p>";

class BackupSizeCheck : public PageSite {
 protected:
  // The backup folder sits under a temporary config folder named through XDG_CONFIG_HOME. Smart
  // Handling is set to decide by file size, and files may be checked three levels deep.
  void SetUp() override {
    PageSite::SetUp();
    tree.MakeFolder("config/Quillmere Backup/site");
    config_.emplace("XDG_CONFIG_HOME", tree.PathOf("config"));
    Main().SmartHandlingOn.SetValue(true);
    Prefs().FileSize.SetValue(true);
    OptimizeModule::totalLevels = 3;
  }
  // Undone in reverse order, so the environment is restored before the base fixture tears down.
  void TearDown() override {
    OptimizeModule::totalLevels = 0;
    config_.reset();
    PageSite::TearDown();
  }
  static std::string Backup(const std::string& relative) { return "config/Quillmere Backup/site/" + relative; }
  void MakeCopy(const std::string& relative, const std::string& contents) { tree.MakeFile(Backup(relative), contents); }
  std::string Copy(const std::string& relative) const { return tree.Contents(Backup(relative)); }
  // `symlink_status` counts a link as present without following it, even if it points nowhere.
  bool HasCopy(const std::string& relative) const {
    return fs::exists(fs::symlink_status(tree.PathOf(Backup(relative))));
  }

 private:
  // Held as optional so the variable is set only in SetUp and restored in TearDown.
  std::optional<TestSupport::ScopedEnvironment> config_;
};

// Each file has no copy, so each is optimized. Its copy is then written, and missing backup
// subfolders such as "d/e" are made along the way.
TEST_F(BackupSizeCheck, AFileWithoutCopyIsOptimizedAndThenCopied) {
  AddFile("a.html", kPage);
  AddFile("d/e/b.html", kPage);
  AddFile("f/c.html", kPage);
  tree.MakeFolder(Backup("f"));
  for (const char* file : {"a.html", "d/e/b.html", "f/c.html"}) Optimize(file);
  EXPECT_EQ(Rows().size(), 3u);
  for (const char* file : {"a.html", "d/e/b.html", "f/c.html"}) EXPECT_EQ(Copy(file), kPage) << file;
}

// The output copies hold an earlier run's results.
TEST_F(BackupSizeCheck, ACopyOfTheSameSizeEndsTheCallWithoutATrace) {
  // The copy has the same size and the output exists, so the file is skipped: no row, same status,
  // output and copy left unchanged.
  AddFile("a.html", kPage);
  MakeCopy("a.html", kSameSize);
  tree.MakeFile("out/site/a.html", "optimized");
  AddFile("d/i.png", "not really a picture");
  MakeCopy("d/i.png", std::string(20, 'x'));
  tree.MakeFile("out/site/d/i.png", "optimized");
  Main().CurrentProcessString.SetText("before");
  Optimize("a.html");
  Optimize("d/i.png");
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(Status(), "before");
  EXPECT_EQ(tree.Contents("out/site/a.html"), "optimized");
  EXPECT_EQ(tree.Contents("out/site/d/i.png"), "optimized");
  EXPECT_EQ(Copy("a.html"), kSameSize);
}

// An output copy that is missing, or still the source as the duplicate
// copied it, is no run's result: the file is optimized whatever its size.
TEST_F(BackupSizeCheck, AFileWhoseOutputIsNoRunsResultIsOptimizedWhateverItsSize) {
  // The output of "a.html" equals its source and is marked unoptimized, and "b.html" has no
  // output. Both are optimized even though their copies match in size.
  AddFile("a.html", kPage);
  MakeCopy("a.html", kSameSize);
  tree.MakeFile("out/site/a.html", kPage);
  UnoptimizedCopy::Mark(*tree.Item("out/site/a.html"));
  AddFile("b.html", kPage);
  MakeCopy("b.html", kSameSize);
  Optimize("a.html");
  Optimize("b.html");
  EXPECT_EQ(Rows().size(), 2u);
  EXPECT_FALSE(UnoptimizedCopy::AwaitsOptimizing(tree.Item("out/site/a.html")));
  EXPECT_TRUE(fs::exists(DuplicatePath("b.html")));
}

// A copy of a different size lets the file through, and the copy then holds the new source even
// when the old copy was locked.
TEST_F(BackupSizeCheck, AChangedFileGetsItsCopyReplacedAfterItsOutput) {
  AddFile("a.html", kPage);
  AddFile("d/b.html", kPage);
  MakeCopy("a.html", "old");
  MakeCopy("d/b.html", "older");
  ASSERT_TRUE(tree.Item(Backup("d/b.html"))->SetLocked(true));
  Optimize("a.html");
  Optimize("d/b.html");
  EXPECT_EQ(Rows().size(), 2u);
  EXPECT_EQ(Copy("a.html"), kPage);
  EXPECT_EQ(Copy("d/b.html"), kPage);
  // The next run by size leaves both alone.
  Optimize("a.html");
  Optimize("d/b.html");
  EXPECT_EQ(Rows().size(), 2u);
}

TEST_F(BackupSizeCheck, TheBackupIsLeftAloneWhenTheCheckIsOff) {
  struct Case {
    const char* what;
    bool smartHandling, fileSize, singleFile;
  };
  // Each case runs both files with the check off. Every run adds two rows, the same-size copy
  // stays, and "b.html" gets no copy.
  const Case cases[] = {
      {"Smart Handling off", false, true, false},
      {"date mode", true, false, false},
      {"a single chosen file", true, true, true},
  };
  AddFile("a.html", kPage);
  AddFile("b.html", kPage);
  MakeCopy("a.html", kSameSize);
  std::size_t rows = 0;
  for (const Case& c : cases) {
    Main().SmartHandlingOn.SetValue(c.smartHandling);
    (c.fileSize ? Prefs().FileSize : Prefs().DateTime).SetValue(true);
    (c.singleFile ? Main().SelectAFile : Main().SelectWebFolder).SetValue(true);
    Optimize("a.html");
    Optimize("b.html");
    EXPECT_EQ(Rows().size(), rows += 2) << c.what;
    EXPECT_EQ(Copy("a.html"), kSameSize) << c.what;
    EXPECT_FALSE(HasCopy("b.html")) << c.what;
  }
}

// Only one level is counted. "d/a.html" is copied, "d/e/b.html" is optimized but gets no copy, and
// the file outside the web folder is optimized despite its same-size copy.
TEST_F(BackupSizeCheck, FilesOutsideTheWebFolderOrBelowTheCountedLevelsAreNotChecked) {
  OptimizeModule::totalLevels = 1;
  AddFile("d/a.html", kPage);
  AddFile("d/e/b.html", kPage);
  AddOutsideFile("c.html", kPage);
  MakeCopy("c.html", kSameSize);
  Optimize("d/a.html");
  Optimize("d/e/b.html");
  OptimizeAt(OutsidePath("c.html"), "");
  EXPECT_EQ(Rows().size(), 3u);
  EXPECT_EQ(Copy("d/a.html"), kPage);
  EXPECT_FALSE(HasCopy("d/e"));
  EXPECT_EQ(Copy("c.html"), kSameSize);
}

TEST_F(BackupSizeCheck, AFileThatFailedKeepsItsOldCopySoTheNextRunTakesItAgain) {
  AddFile("a.html", kPage);
  AddFile("b.html", kPage);
  MakeCopy("a.html", "old");
  {
    // A failed write gives no row and keeps the old copy.
    const PageTesting::ScopedWriteError failing;
    Optimize("a.html");
  }
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(Copy("a.html"), "old");
  {
    // Writing and copying both fail with EIO. The file gets a "(not saved)" row but no copy, so a
    // later run by size still takes it.
    const auto fail = [](auto&&...) { return EIO; };
    ScopedOutputFillers failing(OutputFillers{.writeText = fail, .copySource = fail});
    Optimize("b.html");
  }
  ASSERT_EQ(Rows().size(), 1u);
  EXPECT_EQ(Rows()[0].saved, "(not saved)");
  EXPECT_FALSE(HasCopy("b.html"));
  // The error flag is cleared before the retry, which then optimizes "a.html" and replaces its old
  // copy.
  Main().SaveOptFileError = false;
  Optimize("a.html");
  EXPECT_EQ(Rows().size(), 2u);
  EXPECT_EQ(Copy("a.html"), kPage);
}

TEST_F(BackupSizeCheck, NoLinkInTheBackupFolderIsFollowed) {
  tree.MakeFolder("elsewhere/folder");
  tree.MakeFile("elsewhere/victim", "victim");
  ASSERT_TRUE(tree.Item("elsewhere/victim")->SetLocked(true));
  // The backup's "d" points at an outside folder and "b.html" at a locked outside file.
  tree.MakeLink(Backup("d"), tree.PathOf("elsewhere/folder"));
  tree.MakeLink(Backup("b.html"), tree.PathOf("elsewhere/victim"));
  AddFile("d/a.html", kPage);
  AddFile("b.html", kPage);
  Optimize("d/a.html");
  Optimize("b.html");
  EXPECT_EQ(Rows().size(), 2u);
  // Nothing is written through either link. The "victim" file keeps its text and lock, and the
  // link at "b.html" is replaced by a plain file holding the page.
  EXPECT_EQ(tree.Names("elsewhere/folder"), "");
  EXPECT_EQ(tree.Contents("elsewhere/victim"), "victim");
  EXPECT_TRUE(tree.Item("elsewhere/victim")->Locked());
  EXPECT_FALSE(tree.Item(Backup("b.html"))->Alias());
  EXPECT_EQ(Copy("b.html"), kPage);
}

TEST_F(BackupSizeCheck, AMissingBackupFolderSkipsTheCheck) {
  // With no backup folder the file is optimized unchecked, and the folder is not created.
  fs::remove_all(tree.PathOf("config/Quillmere Backup"));
  AddFile("a.html", kPage);
  Optimize("a.html");
  EXPECT_EQ(Rows().size(), 1u);
  EXPECT_FALSE(fs::exists(tree.PathOf("config/Quillmere Backup")));
}

}  // namespace
