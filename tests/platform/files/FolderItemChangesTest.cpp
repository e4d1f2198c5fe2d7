// Changing the disk through file items: renames and copies never replace
// anything, copies keep their dates, deletes never recurse, the trash
// keeps what it needs to put an item back.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <string>

#include "FileSizeLimit.h"
#include "TemporaryTree.h"
#include "platform/files/FolderItem.h"
#include "platform/files/SpecialFolder.h"

namespace Platform {
namespace {

using TestSupport::ScopedEnvironment;
using TestSupport::TemporaryTree;

// Exercises the file item calls that change the disk, each test in a fresh TemporaryTree read back
// through its Names and Contents helpers. Renames, CopyFileTo, MoveFileTo and CreateAsFolder are
// expected to refuse a name already taken in another letter case and report EEXIST, while
// CopyFileOver replaces, and only the exactly named file. Failures are read from LastErrorCode
// after a call returns false, and a failed copy must leave no stray temporary in the target
// folder. Delete refuses a folder with contents and a locked file, and MoveToTrash files items
// under XDG_DATA_HOME with a .trashinfo entry.
TEST(FolderItemChanges, RenameNeverReplacesAnItemEvenOneDifferingOnlyInCase) {
  TemporaryTree tree;
  tree.MakeFile("f/page.html", "page");
  tree.MakeFile("f/Other.html", "other");
  const auto page = tree.Item("f/page.html");

  // All three spellings clash with Other.html, so the rename fails whatever case the taken name is
  // given in.
  for (const char* taken : {"Other.html", "other.html", "OTHER.HTML"}) {
    EXPECT_FALSE(page->SetName(taken)) << taken;
    EXPECT_EQ(page->LastErrorCode(), EEXIST) << taken;
  }
  // A name holding a slash is refused with EINVAL, and the checks below show the folder unchanged
  // by any of the failed renames.
  EXPECT_FALSE(page->SetName("a/b"));
  EXPECT_EQ(page->LastErrorCode(), EINVAL);
  EXPECT_EQ(tree.Names("f"), "Other.html,page.html");
  EXPECT_EQ(tree.Contents("f/Other.html"), "other");

  ASSERT_TRUE(page->SetName("PAGE.html")) << "a change of case of its own name is no collision";
  // The item follows its own rename, so NativePath already gives the new name.
  EXPECT_EQ(page->NativePath(), tree.PathOf("f/PAGE.html"));
  EXPECT_EQ(tree.Names("f"), "Other.html,PAGE.html");
  EXPECT_EQ(tree.Contents("f/PAGE.html"), "page");
}

TEST(FolderItemChanges, CopyKeepsContentsModificationTimeToTheNanosecondAndCodes) {
  TemporaryTree tree;
  tree.MakeFile("src/page.html", "<p>hello</p>");
  tree.MakeFolder("out");
  const auto source = tree.Item("src/page.html");
  // A modification time with nonzero nanoseconds, so a copy that kept only whole seconds or
  // microseconds would fail the comparison.
  const FileTime stamp{std::chrono::nanoseconds(1'234'567'890'123'456'789LL)};
  ASSERT_TRUE(source->SetModificationDate(stamp));
  source->SetMacCreator("ttxt");
  source->SetMacType("TEXT");
  source->SetResourceFork(std::string("fork\0data", 9));

  // Copying to a folder puts the copy inside it under the source's name.
  ASSERT_TRUE(source->CopyFileTo(*tree.Item("out"))) << source->LastErrorCode();
  const auto copy = tree.Item("out/page.html");
  EXPECT_EQ(tree.Contents("out/page.html"), "<p>hello</p>");
  EXPECT_EQ(copy->ModificationDate(), stamp);
  EXPECT_EQ(copy->MacCreator(), source->MacCreator());
  EXPECT_EQ(copy->MacType(), source->MacType());
  EXPECT_EQ(copy->ResourceFork(), source->ResourceFork());
  EXPECT_EQ(tree.Names("out"), "page.html") << "no temporary left behind";

  ASSERT_TRUE(source->CopyFileTo(*tree.Item("out/renamed.html"))) << "onto an item that does not exist";
  EXPECT_EQ(tree.Contents("out/renamed.html"), "<p>hello</p>");
}

TEST(FolderItemChanges, CopyNeverReplacesAndAFailedCopyLeavesNothing) {
  TemporaryTree tree;
  tree.MakeFile("src/page.html", "new");
  tree.MakeFile("out/PAGE.HTML", "old");
  const auto source = tree.Item("src/page.html");

  // out already holds PAGE.HTML, which matches page.html ignoring case, so the copy is refused
  // with EEXIST and the old file keeps its text.
  EXPECT_FALSE(source->CopyFileTo(*tree.Item("out")));
  EXPECT_EQ(source->LastErrorCode(), EEXIST);
  EXPECT_EQ(tree.Contents("out/PAGE.HTML"), "old");
  EXPECT_EQ(tree.Names("out"), "PAGE.HTML");

  const auto folder = tree.Item("src");
  EXPECT_FALSE(folder->CopyFileTo(*tree.Item("out/copy")));
  EXPECT_EQ(folder->LastErrorCode(), EISDIR);
  const auto missing = tree.Item("src/missing.html");
  EXPECT_FALSE(missing->CopyFileTo(*tree.Item("out")));
  EXPECT_EQ(missing->LastErrorCode(), ENOENT);
  EXPECT_EQ(tree.Names("out"), "PAGE.HTML");
}

// The one copy that replaces: the old file stays whole until the new one
// is, and then the copy carries the original's mode, codes and date.
TEST(FolderItemChanges, CopyOverReplacesAFileInOneStepKeepingTheOriginalsMetadata) {
  TemporaryTree tree;
  tree.MakeFile("src/page.html", "new text");
  tree.MakeFile("out/page.html", "old");
  tree.MakeFile("out/Page.html", "other case");
  tree.MakeFolder("out/folder.html");
  const auto source = tree.Item("src/page.html");
  const FileTime stamp{std::chrono::seconds(1'500'000'000)};
  ASSERT_TRUE(source->SetModificationDate(stamp));
  source->SetMacCreator("ttxt");
  // The target is read-only, yet it is replaced, and the result takes the source's 0640 rather
  // than the target's 0444.
  chmod(tree.PathOf("src/page.html").c_str(), 0640);
  chmod(tree.PathOf("out/page.html").c_str(), 0444);

  ASSERT_TRUE(source->CopyFileOver(*tree.Item("out/page.html"))) << source->LastErrorCode();
  EXPECT_EQ(tree.Contents("out/page.html"), "new text");
  EXPECT_EQ(tree.Contents("out/Page.html"), "other case") << "only the exact name is replaced";
  const auto copy = tree.Item("out/page.html");
  EXPECT_EQ(copy->ModificationDate(), stamp);
  EXPECT_EQ(copy->MacCreator(), "ttxt");
  struct stat status {};
  ASSERT_EQ(stat(tree.PathOf("out/page.html").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);

  // A folder standing at the exact name is not replaced: EISDIR.
  EXPECT_FALSE(source->CopyFileOver(*tree.Item("out/folder.html")));
  EXPECT_EQ(source->LastErrorCode(), EISDIR);
  EXPECT_EQ(tree.Names("out"), "Page.html,folder.html,page.html") << "no temporary left behind";
}

TEST(FolderItemChanges, AFailedCopyOverLeavesTheOldFileWhole) {
  TemporaryTree tree;
  tree.MakeFile("src/big.html", std::string(200000, 'x'));
  tree.MakeFile("out/big.html", "old");
  const auto source = tree.Item("src/big.html");
  {
    // The limit sits below the 200000-byte source, so writing the new copy fails with EFBIG.
    const TestSupport::FileSizeLimit limit(100000);
    EXPECT_FALSE(source->CopyFileOver(*tree.Item("out/big.html")));
  }
  EXPECT_EQ(source->LastErrorCode(), EFBIG);
  // The old text and a listing holding only big.html show the failed copy left neither a
  // half-written file nor a temporary.
  EXPECT_EQ(tree.Contents("out/big.html"), "old");
  EXPECT_EQ(tree.Names("out"), "big.html");
}

TEST(FolderItemChanges, MoveIntoAFolderFollowsTheItemAndNeverReplaces) {
  TemporaryTree tree;
  tree.MakeFile("a/sub/page.html", "x");
  tree.MakeFolder("b");
  tree.MakeFolder("c/SUB");
  const auto sub = tree.Item("a/sub");

  ASSERT_TRUE(sub->MoveFileTo(*tree.Item("b")));
  // After the move the item's path is under b, so the next move acts on b/sub.
  EXPECT_EQ(sub->NativePath(), tree.PathOf("b/sub"));
  EXPECT_EQ(tree.Contents("b/sub/page.html"), "x");

  // c/SUB matches sub ignoring case, so the move is refused and c/SUB stays empty.
  EXPECT_FALSE(sub->MoveFileTo(*tree.Item("c")));
  EXPECT_EQ(sub->LastErrorCode(), EEXIST);
  EXPECT_EQ(tree.Names("c/SUB"), "");
}

TEST(FolderItemChanges, DeleteNeverRecursesNorFollowsLinksNorTakesLockedItems) {
  TemporaryTree tree;
  tree.MakeFile("full/page.html", "x");
  tree.MakeFile("kept/page.html", "x");
  // link points at kept, whose page must survive the link's deletion.
  tree.MakeLink("link", tree.PathOf("kept"));
  tree.MakeFolder("empty");
  tree.MakeFile("locked.html", "x");

  const auto full = tree.Item("full");
  // A folder with contents is not emptied first: ENOTEMPTY.
  EXPECT_FALSE(full->Delete());
  EXPECT_EQ(full->LastErrorCode(), ENOTEMPTY);
  EXPECT_TRUE(tree.Item("link")->Delete());
  EXPECT_EQ(tree.Names("kept"), "page.html");
  EXPECT_TRUE(tree.Item("empty")->Delete());

  const auto locked = tree.Item("locked.html");
  // A locked file refuses Delete with EPERM until it is unlocked.
  ASSERT_TRUE(locked->SetLocked(true));
  EXPECT_FALSE(locked->Delete());
  EXPECT_EQ(locked->LastErrorCode(), EPERM);
  ASSERT_TRUE(locked->SetLocked(false));
  EXPECT_TRUE(locked->Delete());

  EXPECT_FALSE(locked->Delete());
  EXPECT_EQ(locked->LastErrorCode(), ENOENT);
  // Only the two folders with files remain; link, empty and locked.html are gone.
  EXPECT_EQ(tree.Names(""), "full,kept");
}

TEST(FolderItemChanges, CreateAsFolderRefusesANameTakenIgnoringCase) {
  TemporaryTree tree;
  tree.MakeFolder("site/Images");
  EXPECT_TRUE(tree.Item("site")->Child("pngfolder")->CreateAsFolder());
  EXPECT_TRUE(tree.Item("site/pngfolder")->Directory());

  // Built straight from the path spelled images beside an existing Images, so CreateAsFolder
  // itself has to catch the clash and report EEXIST.
  const auto clash = std::make_shared<FolderItem>(tree.PathOf("site/images"));
  EXPECT_FALSE(clash->CreateAsFolder());
  EXPECT_EQ(clash->LastErrorCode(), EEXIST);
  EXPECT_EQ(tree.Names("site"), "Images,pngfolder");
}

TEST(FolderItemChanges, MoveToTrashLeavesARestorableEntry) {
  TemporaryTree tree;
  // Points XDG_DATA_HOME at the tree's data folder, so the trash is data/Trash, as the checks
  // below show.
  ScopedEnvironment data("XDG_DATA_HOME", tree.PathOf("data"));
  tree.MakeFile("Optimizer Output/site/page.html", "x");
  tree.MakeFile("other/Optimizer Output", "same name, other folder");

  const auto output = tree.Item("Optimizer Output");
  ASSERT_TRUE(output->MoveToTrash()) << output->LastErrorCode();
  EXPECT_FALSE(output->Exists());
  EXPECT_EQ(tree.Contents("data/Trash/files/Optimizer Output/site/page.html"), "x");
  EXPECT_EQ(SpecialFolder::Trash()->NativePath(), tree.PathOf("data/Trash/files"));

  const std::string info = tree.Contents("data/Trash/info/Optimizer Output.trashinfo");
  EXPECT_EQ(info.rfind("[Trash Info]\nPath=", 0), 0u) << info;
  // The original path is written with its space percent-encoded as %20.
  EXPECT_NE(info.find("Path=" + tree.PathOf("Optimizer%20Output") + "\n"), std::string::npos) << info;
  EXPECT_NE(info.find("\nDeletionDate=2"), std::string::npos) << info;

  // A second item of the same name gets the suffix .2 in both files and info, leaving the first
  // entry in place.
  ASSERT_TRUE(tree.Item("other/Optimizer Output")->MoveToTrash());
  EXPECT_EQ(tree.Names("data/Trash/files"), "Optimizer Output,Optimizer Output.2");
  EXPECT_EQ(tree.Names("data/Trash/info"), "Optimizer Output.2.trashinfo,Optimizer Output.trashinfo");

  const auto missing = tree.Item("Optimizer Output");
  // The trashed item is gone, so trashing it again reports ENOENT.
  EXPECT_FALSE(missing->MoveToTrash());
  EXPECT_EQ(missing->LastErrorCode(), ENOENT);
}

}  // namespace
}  // namespace Platform
