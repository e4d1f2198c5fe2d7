// A folder renamed in the web folder, through whole runs with the
// synchroniser's clean-up installed as the program installs it: the run
// that makes the folder under its new name in the duplicate removes the
// one under the old name, whether the rename came before the run or in
// its middle; so does a run in whose middle the folder took a name the
// duplicate holds already, which it fills in. Nothing the web folder still has goes, nor anything below a
// folder it still has, and the web folder is left as the rename left it.
#include "../run/WholeRunFixture.h"
#include "duplicate/DupWebFolderThread.h"
#include "page/OptimizeFile.h"
#include "run/PageOptimizerCall.h"

#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using namespace WholeRunFixture;

namespace {

class RunCleanup : public WholeRun {
 protected:
  void SetUp() override {
    WholeRun::SetUp();
    DupWebFolderThread::InstallOrphanRemoval();
  }

  // The names in a folder of the duplicate, sorted.
  std::string DuplicateNames(const std::string& relative) const {
    return tree.Names(fs::relative(Duplicate() / relative, tree.PathOf("")).string());
  }
};

TEST_F(RunCleanup, AFolderRenamedInTheWebFolderLeavesTheOutputUnderItsOldName) {
  struct Case {
    const char* name;
    bool duringTheRun;
    // The duplicate holds the new name already, as a synchronise made it.
    bool newNameInDuplicate;
  };
  const Case cases[] = {
      {"renamed before the run", false, false},
      {"renamed in the middle of the run", true, false},
      {"renamed in the middle of the run to a name the duplicate holds", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    tree.MakeFile(Own("source/a/index.html"), "<p>index</p>");
    tree.MakeFile(Own("source/b/news/page.html"), "<p>  page  </p>");
    tree.MakeFile(Own("source/b/news/notes.txt"), "notes");
    tree.MakeFile(Own("source/b/kept/other.html"), "<p>other</p>");
    UseWebFolder(tree.PathOf(Own("source")));
    Run("Entire &Web Folder");
    ASSERT_EQ(main->CurrentProcessString.Text(), "Finished");
    ASSERT_EQ(DuplicateNames("b"), "kept,news");
    // Below a folder the web folder still has, nothing is judged.
    std::ofstream(Duplicate() / "b/kept/extra.txt") << "extra";
    if (c.newNameInDuplicate) {
      fs::create_directories(Duplicate() / "b/archive");
      std::ofstream(Duplicate() / "b/archive/page.html") << "<p>  page  </p>";
    }

    const auto rename = [&] {
      if (!fs::exists(webFolder / "b/news")) return;
      fs::rename(webFolder / "b/news", webFolder / "b/archive");
      before = Snapshot(webFolder);
    };
    OptimizeModule::ScopedPageOptimizer renamer([&](const Platform::FolderItemPtr& file, const std::string& text,
                                                    const std::string& level,
                                                    const std::optional<OptimizeModule::SourceAsRead>& asRead) {
      OptimizeModule::OptimizeFile(file, text, level, asRead);
      if (c.duringTheRun && file->Name() == "index.html") rename();
    });
    if (!c.duringTheRun) rename();
    Run("Entire &Web Folder");
    // A run that had to make a file's folder asks for another over the same
    // input, which is let finish too.
    while (main->Timer11.Mode() != Platform::TimerMode::Off || main->Worker.Busy() ||
           main->Timer8.Mode() != Platform::TimerMode::Off) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }

    EXPECT_EQ(main->CurrentProcessString.Text(), "Finished");
    EXPECT_EQ(DuplicateNames("b"), "archive,kept");
    EXPECT_EQ(DuplicateNames("b/archive"), "notes.txt,page.html");
    EXPECT_EQ(ReadBytes(Duplicate() / "b/archive/page.html"), "<p> page </p>");
    EXPECT_EQ(DuplicateNames("b/kept"), "extra.txt,other.html");
    EXPECT_EQ(DuplicateNames("a"), "index.html");
    // The deletions are reported as a synchronise reports them.
    const std::string report = main->CodeField.Text();
    EXPECT_NE(report.find("Deleted orphaned file Optimizer Output/web-folder/b/news/page.html"), std::string::npos)
        << report;
    EXPECT_NE(report.find("Deleted orphaned folder Optimizer Output/web-folder/b/news/"), std::string::npos) << report;
    EXPECT_EQ(Snapshot(webFolder), before);
    ExpectIdle();
  }
}

}  // namespace
