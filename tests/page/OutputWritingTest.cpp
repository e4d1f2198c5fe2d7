// Writing the output: a locked output replaced, one retry, the source put
// in place as a whole, nothing lost when nothing can be written, folders
// and links at the output's place, an output that holds the text already,
// one found only ignoring case; and an unexpected error.
#include "PageSite.h"
#include "TestFiles.h"
#include "core/GlobalThings.h"
#include "core/UnoptimizedCopy.h"
#include "page/OptimizeFile.h"
#include "page/OutputWriting.h"
#include "platform/files/TextInputStream.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

namespace {

using OptimizeModule::Testing::OutputFillers;
using OptimizeModule::Testing::ScopedOutputFillers;
using OptimizeModule::Testing::StandardOutputFillers;
using PageTesting::LogRow;
using PageTesting::PageSite;
using TestSupport::ReadFile;
namespace fs = std::filesystem;

using OutputWriting = PageSite;

// The standard fillers, the text writer failing its first `failures` calls
// and the copier failing when `copyFails`.
OutputFillers Failing(int failures, bool copyFails, int& writes) {
  OutputFillers fillers = StandardOutputFillers();
  fillers.writeText = [failures, &writes, write = fillers.writeText](const Platform::FolderItem& output,
                                                                     std::string_view text,
                                                                     std::optional<Platform::ItemStatus>& lookedAt) {
    return ++writes > failures ? write(output, text, lookedAt) : EIO;
  };
  if (copyFails) fillers.copySource = [](const Platform::FolderItem&, const Platform::FolderItem&) { return EIO; };
  return fillers;
}

TEST_F(OutputWriting, ALockedOutputIsReplacedByteForByte) {
  AddFile("a.html", "//\tno line end");
  tree.MakeFile("out/site/a.html", "old output");
  ASSERT_TRUE(tree.Item("out/site/a.html")->SetLocked(true));
  Optimize("a.html");
  EXPECT_EQ(ReadFile(DuplicatePath("a.html")), "// no line end");
  EXPECT_FALSE(tree.Item("out/site/a.html")->Locked());
}

TEST_F(OutputWriting, FailuresTakeTheRetryThenTheSourceCopyThenNothing) {
  struct Case {
    const char* name;
    int failures;
    bool copyFails;
    std::string output;
    LogRow row;
    int writes;
  };
  const Case cases[] = {
      {"fails once", 1, false, "// x\n", {"site/a.html", "     0", " 0"}, 2},
      {"fails always", 99, false, "//\tx\n", {"site/a.html", "     0", " 0"}, 2},
      {"fails always, copy too", 99, true, "old output", {"site/a.html", "(not saved)", " 0"}, 2},
  };
  AddFile("a.html", "//\tx\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Main().LogList.DeleteAllRows();
    tree.MakeFile("out/site/a.html", "old output");
    int writes = 0;
    ScopedOutputFillers fillers(Failing(c.failures, c.copyFails, writes));
    Optimize("a.html");
    EXPECT_EQ(writes, c.writes);
    EXPECT_EQ(ReadFile(DuplicatePath("a.html")), c.output);
    EXPECT_EQ(Rows(), std::vector<LogRow>{c.row});
  }
}

// A page of megabytes is written, and copied in its place, off the
// window's thread: the outcome and the row are those of a small page.
TEST_F(OutputWriting, ALargePagesOutputAndItsSourceCopyAreWrittenWhole) {
  const std::string body(2 * 1024 * 1024, 'x');
  struct Case {
    const char* name;
    int failures;
    std::string output;
  };
  const Case cases[] = {
      {"written", 0, "// x\n" + body},
      {"written on the retry", 1, "// x\n" + body},
      {"the source copied", 99, "//\tx\n" + body},
  };
  AddFile("a.html", "//\tx\n" + body);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Main().LogList.DeleteAllRows();
    tree.MakeFile("out/site/a.html", "old output");
    int writes = 0;
    ScopedOutputFillers fillers(Failing(c.failures, false, writes));
    Optimize("a.html");
    EXPECT_EQ(ReadFile(DuplicatePath("a.html")), c.output);
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Rows()[0].saved, "     0");
  }
}

TEST_F(OutputWriting, AFolderAtTheOutputsPlaceIsLeftAlone) {
  AddFile("a.html", "page");
  tree.MakeFile("out/site/a.html/inside.txt", "kept");
  Optimize("a.html");
  EXPECT_EQ(ReadFile(DuplicatePath("a.html/inside.txt")), "kept");
  EXPECT_EQ(Rows(), (std::vector<LogRow>{{"site/a.html", "(not saved)", " 0"}}));
}

TEST_F(OutputWriting, ALinkAtTheOutputsPlaceIsReplacedNotFollowed) {
  AddFile("a.html", "page");
  AddOutsideFile("target.html", "not ours");
  tree.MakeLink("out/site/a.html", OutsidePath("target.html"));
  Optimize("a.html");
  EXPECT_FALSE(fs::is_symlink(DuplicatePath("a.html")));
  EXPECT_EQ(ReadFile(DuplicatePath("a.html")), "page");
  EXPECT_EQ(ReadFile(OutsidePath("target.html")), "not ours");
}

ino_t FileNumber(const std::string& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

// A second run over the same page finds its output as it would write it:
// the file stays (the same file, not a new one in its place) and still
// takes the source's date and gets its row. A copy marked as unoptimized
// that happens to hold the output's bytes is replaced, so that its mark
// goes.
TEST_F(OutputWriting, AnOutputThatHoldsTheTextAlreadyStaysButAMarkedCopyIsReplaced) {
  AddFile("a.html", "<p>page</p>\n");
  Optimize("a.html");
  const std::string output = ReadFile(DuplicatePath("a.html"));
  const ino_t written = FileNumber(DuplicatePath("a.html"));
  const std::vector<LogRow> rows = Rows();
  const Platform::FileTime date = Platform::FileTime(std::chrono::seconds(1000000000));
  ASSERT_TRUE(tree.Item("site/a.html")->SetModificationDate(date));
  Main().LogList.DeleteAllRows();

  Optimize("a.html");
  EXPECT_EQ(FileNumber(DuplicatePath("a.html")), written);
  EXPECT_EQ(ReadFile(DuplicatePath("a.html")), output);
  EXPECT_EQ(tree.Item("out/site/a.html")->ModificationDate(), date);
  EXPECT_EQ(Rows(), rows);

  UnoptimizedCopy::Mark(*tree.Item("out/site/a.html"));
  Optimize("a.html");
  EXPECT_NE(FileNumber(DuplicatePath("a.html")), written);
  EXPECT_EQ(ReadFile(DuplicatePath("a.html")), output);
  EXPECT_FALSE(UnoptimizedCopy::Marked(*tree.Item("out/site/a.html")));
}

// The output is looked at once before it is written; whatever it held,
// kept or replaced, it ends with the page's bytes and the source's date,
// unlocked and unmarked, and with neither a fork nor a creator of its own
// (the source has none).
TEST_F(OutputWriting, TheOutputEndsWithThePageAndTheSourcesDateWhateverStoodThere) {
  const Platform::FileTime sourceDate = Platform::FileTime(std::chrono::seconds(1000000000));
  const Platform::FileTime otherDate = Platform::FileTime(std::chrono::seconds(1200000000));
  enum class Held { Page, Other, OtherOfThePagesLength };
  struct Case {
    const char* name;
    Held held;
    Platform::FileTime date;
    bool locked;
    bool marked;
    bool kept;  // the same file stays
  };
  const Case cases[] = {
      {"the page, dated otherwise", Held::Page, otherDate, false, false, true},
      {"other bytes, dated as the source", Held::Other, sourceDate, false, false, false},
      {"other bytes of the page's length, dated as the source", Held::OtherOfThePagesLength, sourceDate, false, false,
       false},
      {"the page, locked, dated as the source", Held::Page, sourceDate, true, false, true},
      {"other bytes, locked, dated as the source", Held::Other, sourceDate, true, false, false},
      {"the page, marked as unoptimized, dated as the source", Held::Page, sourceDate, false, true, false},
  };
  AddFile("a.html", "<p>page</p>\n");
  ASSERT_TRUE(tree.Item("site/a.html")->SetModificationDate(sourceDate));
  Optimize("a.html");
  const std::string page = ReadFile(DuplicatePath("a.html"));
  std::string otherOfThePagesLength = page;
  otherOfThePagesLength.front() = '#';
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(DuplicatePath("a.html"));
    tree.MakeFile("out/site/a.html", c.held == Held::Page                    ? page
                                     : c.held == Held::OtherOfThePagesLength ? otherOfThePagesLength
                                                                             : "old output");
    const Platform::FolderItemPtr output = tree.Item("out/site/a.html");
    if (c.marked) UnoptimizedCopy::Mark(*output);
    ASSERT_TRUE(output->SetResourceFork("fork"));
    ASSERT_TRUE(output->SetMacCreator("ogle"));
    ASSERT_TRUE(output->SetModificationDate(c.date));
    ASSERT_TRUE(output->SetLocked(c.locked));
    const ino_t before = FileNumber(DuplicatePath("a.html"));
    Optimize("a.html");
    EXPECT_EQ(ReadFile(DuplicatePath("a.html")), page);
    EXPECT_EQ(FileNumber(DuplicatePath("a.html")) == before, c.kept);
    EXPECT_EQ(output->ModificationDate(), sourceDate);
    EXPECT_FALSE(output->Locked());
    EXPECT_FALSE(UnoptimizedCopy::Marked(*output));
    EXPECT_EQ(output->ResourceForkLength(), 0);
    EXPECT_EQ(output->MacCreator(), "");
  }
}

// An output found only by its name in other letter case is judged as it
// stands once the page is known to own it: where it is another page's, the
// page's own copy made beside it is what gets written, whatever the other
// one is; where it is the page's own, it is filled, unlocked and named
// after the page.
TEST_F(OutputWriting, AnOutputFoundIgnoringCaseIsJudgedAsTheOneTheFileOwns) {
  enum class Stands { Folder, LockedFile };
  struct Case {
    const char* name;
    bool otherPage;  // the web folder holds "Case.html" beside "case.html"
    Stands stands;   // at "Case.html" in the duplicate
    std::string outputs, otherAfter;
  };
  const Case cases[] = {
      {"another page's output, a folder", true, Stands::Folder, "Case.html,case.html", "inside.txt"},
      {"another page's output, a locked file", true, Stands::LockedFile, "Case.html,case.html", "other output"},
      {"the page's own output, locked", false, Stands::LockedFile, "case.html", ""},
  };
  const Platform::FileTime sourceDate = Platform::FileTime(std::chrono::seconds(1000000000));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(WebPath(""));
    fs::remove_all(DuplicatePath(""));
    fs::create_directories(DuplicatePath(""));
    AddFile("case.html", "//\tlower");
    ASSERT_TRUE(tree.Item("site/case.html")->SetModificationDate(sourceDate));
    if (c.otherPage) AddFile("Case.html", "//\tupper");
    if (c.stands == Stands::Folder) {
      tree.MakeFile("out/site/Case.html/inside.txt", "kept");
    } else {
      tree.MakeFile("out/site/Case.html", "other output");
      ASSERT_TRUE(tree.Item("out/site/Case.html")->SetLocked(true));
    }
    Optimize("case.html");
    EXPECT_EQ(tree.Names("out/site"), c.outputs);
    EXPECT_EQ(ReadFile(DuplicatePath("case.html")), "// lower");
    EXPECT_EQ(tree.Item("out/site/case.html")->ModificationDate(), sourceDate);
    EXPECT_FALSE(tree.Item("out/site/case.html")->Locked());
    if (c.stands == Stands::Folder) {
      EXPECT_EQ(tree.Names("out/site/Case.html"), c.otherAfter);
    } else if (c.otherPage) {
      EXPECT_EQ(ReadFile(DuplicatePath("Case.html")), c.otherAfter);
      EXPECT_TRUE(tree.Item("out/site/Case.html")->Locked());
      ASSERT_TRUE(tree.Item("out/site/Case.html")->SetLocked(false));
    }
  }
}

TEST_F(OutputWriting, TheOutputTakesTheSourcesDatesAndCreator) {
  AddFile("a.html", "page");
  const Platform::FolderItemPtr source = tree.Item("site/a.html");
  ASSERT_TRUE(source->SetMacCreator("R*ch"));
  const Platform::FileTime date = Platform::FileTime(std::chrono::seconds(1000000000) + std::chrono::nanoseconds(123));
  ASSERT_TRUE(source->SetModificationDate(date));
  Optimize("a.html");
  EXPECT_EQ(tree.Item("out/site/a.html")->ModificationDate(), date);
  EXPECT_EQ(tree.Item("out/site/a.html")->MacCreator(), "R*ch");
}

// An output written over a file keeps that file's permissions; one
// written where nothing stood gets those of any new file.
TEST_F(OutputWriting, AReplacedOutputKeepsItsPermissionsAndANewOneGetsTheDefault) {
  const mode_t mask = umask(0);
  umask(mask);
  AddFile("a.html", "<p>page</p>\n");
  for (const bool outputStood : {true, false}) {
    SCOPED_TRACE(outputStood ? "an output stood" : "nothing stood");
    fs::remove(DuplicatePath("a.html"));
    if (outputStood) {
      tree.MakeFile("out/site/a.html", "old output");
      ASSERT_EQ(chmod(DuplicatePath("a.html").c_str(), 0604), 0);
    }
    Optimize("a.html");
    struct stat status {};
    ASSERT_EQ(stat(DuplicatePath("a.html").c_str(), &status), 0);
    EXPECT_NE(ReadFile(DuplicatePath("a.html")), "old output");
    EXPECT_EQ(status.st_mode & 07777, outputStood ? 0604u : 0666u & ~mask);
  }
}

// The output bears the dates of the bytes it was made from: a source
// written again after its text was read stays newer than its output, so
// that Smart Handling takes it again.
TEST_F(OutputWriting, TheOutputTakesTheDatesOfTheSourceAsItsTextWasRead) {
  AddFile("a.html", "<p>page</p>");
  const Platform::FolderItemPtr source = tree.Item("site/a.html");
  const Platform::FileTime readDate = Platform::FileTime(std::chrono::seconds(1000000000));
  ASSERT_TRUE(source->SetModificationDate(readDate));
  const auto stream = Platform::TextInputStream::Open(*source);
  ASSERT_TRUE(stream);
  tree.MakeFile("site/a.html", "<p>page, written again</p>");
  ASSERT_TRUE(source->SetModificationDate(readDate + std::chrono::hours(1)));
  PageTesting::RunOnThread([&] {
    OptimizeModule::OptimizeFile(source, stream->ReadAll(), "a.html",
                                 OptimizeModule::SourceAsRead{stream->Status(), std::nullopt});
  });
  EXPECT_EQ(ReadFile(DuplicatePath("a.html")), "<p>page</p>");
  EXPECT_EQ(tree.Item("out/site/a.html")->ModificationDate(), readDate);
}

TEST_F(OutputWriting, AnUnexpectedErrorShowsOneMessageAddsNoRowAndStopsTheRun) {
  AddFile("a.html", "first");
  AddFile("b.html", "second");
  Main().SelectButton.SetEnabled(false);
  const PageTesting::ScopedWriteError failing;
  // As the run does: the next file only while no file failed.
  for (const char* file : {"a.html", "b.html"})
    if (!Main().SaveOptFileError) Optimize(file);
  ASSERT_EQ(failing.Responder().Requests().size(), 1u);
  EXPECT_TRUE(failing.Responder().Unanswered().empty());
  EXPECT_TRUE(Rows().empty());
  EXPECT_TRUE(Main().SaveOptFileError);
  EXPECT_FALSE(GlobalThings::IsProcessing);
  EXPECT_TRUE(Main().SelectButton.Enabled());
  EXPECT_FALSE(fs::exists(DuplicatePath("b.html")));
}

}  // namespace
