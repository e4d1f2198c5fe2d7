// Filling in the duplicate web folder: missing folders, visible files and
// links appear (links as links, never followed), nothing that exists is
// replaced, and the main window shows an indeterminate bar meanwhile.
#include <filesystem>

#include "ImageSite.h"
#include "core/GlobalThings.h"
#include "core/UnoptimizedCopy.h"
#include "optimizers/DuplicateWebFolderContents.h"

namespace {

using namespace ImageTesting;
namespace fs = std::filesystem;

class DuplicateWebFolderContents : public ImageSite {
 protected:
  void Update() {
    OptimizeModule::UpdateDuplicateWFContents(Platform::FolderItem::FromPath(GlobalThings::thisWebFolderPath),
                                              Platform::FolderItem::FromPath(GlobalThings::OptimizerOutputPath));
  }
};

TEST_F(DuplicateWebFolderContents, CopiesMissingVisibleFilesAndLinksOnly) {
  WriteBytes(WebPath("index.html"), Bytes{'n', 'e', 'w'});
  WriteBytes(WebPath("kept.html"), Bytes{'n', 'e', 'w'});
  // An existing duplicate file with other bytes must survive the update, showing nothing already
  // there is overwritten.
  WriteBytes(DuplicatePath("kept.html"), Bytes{'o', 'l', 'd'});
  // The dot file is expected to stay out of the duplicate.
  WriteBytes(WebPath(".htaccess"), Bytes{'h'});
  WriteBytes(WebPath("a/b/deep.css"), Bytes{'d'});
  fs::create_directories(WebPath("empty"));
  // This folder beside the output folder, outside the web folder, is the target of both links; if
  // the update followed them, secret.txt would be copied into the duplicate.
  fs::create_directories(OutputFolderPath("../elsewhere"));
  WriteBytes(OutputFolderPath("../elsewhere/secret.txt"), Bytes{'s'});
  fs::create_directory_symlink(OutputFolderPath("../elsewhere"), WebPath("linked-folder"));
  fs::create_symlink(OutputFolderPath("../elsewhere/secret.txt"), WebPath("linked.txt"));

  Update();

  EXPECT_EQ(ReadBytes(DuplicatePath("index.html")), (Bytes{'n', 'e', 'w'}));
  EXPECT_EQ(ReadBytes(DuplicatePath("kept.html")), (Bytes{'o', 'l', 'd'}));
  EXPECT_EQ(ReadBytes(DuplicatePath("a/b/deep.css")), (Bytes{'d'}));
  EXPECT_TRUE(fs::is_directory(DuplicatePath("empty")));
  EXPECT_FALSE(fs::exists(DuplicatePath(".htaccess")));
  // Links come as links, pointing where they point; nothing is taken from
  // where they point.
  EXPECT_EQ(fs::read_symlink(DuplicatePath("linked-folder")), fs::path(OutputFolderPath("../elsewhere")));
  EXPECT_EQ(fs::read_symlink(DuplicatePath("linked.txt")), fs::path(OutputFolderPath("../elsewhere/secret.txt")));
  // The plain copy must be marked as still awaiting the optimizer.
  EXPECT_TRUE(UnoptimizedCopy::AwaitsOptimizing(Platform::FolderItem::FromPath(DuplicatePath("index.html"))));
  // A maximum of 0 with a value of 0 is how the bar's indeterminate state is checked.
  EXPECT_EQ(mainWindow.ProgressBar1().Maximum(), 0);
  EXPECT_EQ(mainWindow.ProgressBar1().Value(), 0);
  EXPECT_EQ(mainWindow.CurrentProcessString().Text(), "Updating your duplicate web folder - please wait");
}

TEST_F(DuplicateWebFolderContents, CreatesTheDuplicateWebFolderItself) {
  // The whole duplicate folder is deleted, so the update has to create it before it can copy
  // page.html.
  fs::remove_all(DuplicatePath(""));
  WriteBytes(WebPath("page.html"), Bytes{'p'});
  Update();
  EXPECT_EQ(ReadBytes(DuplicatePath("page.html")), (Bytes{'p'}));
}

TEST_F(DuplicateWebFolderContents, FindsADuplicateWhoseNameDiffersInCase) {
  // The duplicate now sits at SITE in the output folder, and the update must write into it rather
  // than make a new folder.
  fs::rename(DuplicatePath(""), OutputFolderPath("SITE"));
  WriteBytes(WebPath("page.html"), Bytes{'p'});
  Update();
  EXPECT_EQ(ReadBytes(OutputFolderPath("SITE/page.html")), (Bytes{'p'}));
  // A single entry in the output folder means no second duplicate folder was made beside SITE.
  EXPECT_EQ(std::distance(fs::directory_iterator(OutputFolderPath("")), fs::directory_iterator{}), 1);
}

}  // namespace
