// Finding items: by path and by name ignoring case (exact name first), by
// position in a stable order, and symbolic links taken as themselves.
#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "FolderNames.h"
#include "TemporaryTree.h"
#include "platform/files/FolderItem.h"
#include "platform/files/TextInputStream.h"

namespace Platform {
namespace {

using TestSupport::NamesByIndex;
using TestSupport::TemporaryTree;

// Checks how file items are found: Child and FromPath match names ignoring case but prefer an
// exact match and report the name as it is on disk, and a folder's items are numbered from one in
// name order ignoring case. TrueItem hands back an index's item as it is, symbolic links included
// as aliases, while Item resolves an alias and, on a loop, hands back the link itself with ELOOP.
// An item looked up before its file vanishes keeps answering, reporting ENOENT through
// LastErrorCode.
TEST(FolderItemLookup, ChildPrefersTheExactNameElseTheOneMatchingIgnoringCase) {
  TemporaryTree tree;
  tree.MakeFile("site/Index.html", "capital");
  tree.MakeFile("site/index.html", "small");
  tree.MakeFile("site/Images/logo.png");
  const auto site = tree.Item("site");

  EXPECT_EQ(site->Child("index.html")->Name(), "index.html");
  EXPECT_EQ(site->Child("Index.html")->Name(), "Index.html");
  // Both Index.html and index.html match; the one first in the folder's order is chosen, which
  // here puts Index.html ahead of index.html.
  EXPECT_EQ(site->Child("INDEX.HTML")->Name(), "Index.html") << "first in item order";
  EXPECT_EQ(site->Child("images")->Name(), "Images") << "the on-disk name is reported";

  // A name that matches nothing still gives an item, one that does not exist.
  const auto missing = site->Child("new.html");
  ASSERT_NE(missing, nullptr);
  EXPECT_FALSE(missing->Exists());
  EXPECT_EQ(missing->Name(), "new.html");

  // A name with a slash or the parent name gives no item and leaves EINVAL on the folder.
  EXPECT_EQ(site->Child("a/b"), nullptr);
  EXPECT_EQ(site->Child(".."), nullptr);
  EXPECT_EQ(site->LastErrorCode(), EINVAL);
}

TEST(FolderItemLookup, FromPathResolvesEveryComponentIgnoringCaseAndRefusesMissingFolders) {
  TemporaryTree tree;
  tree.MakeFile("Web/Pages/About.html", "x");

  // Repeated slashes, a trailing slash and every component in the wrong case are all accepted; the
  // result carries the on-disk spelling.
  const auto found = FolderItem::FromPath(tree.PathOf("WEB//pages/about.HTML/"));
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->NativePath(), tree.PathOf("Web/Pages/About.html"));

  // Only the last component may be missing.
  const auto notYet = FolderItem::FromPath(tree.PathOf("web/pages/new.html"));
  ASSERT_NE(notYet, nullptr) << "its folder exists";
  EXPECT_FALSE(notYet->Exists());

  EXPECT_EQ(FolderItem::FromPath(tree.PathOf("web/missing/new.html")), nullptr);
  EXPECT_EQ(FolderItem::FromPath(tree.PathOf("web/pages/About.html/x")), nullptr) << "a file is no folder";
  // A relative path is refused, and so, below, is one using .., though web/../web would lead to an
  // existing folder.
  EXPECT_EQ(FolderItem::FromPath("relative/path"), nullptr);
  EXPECT_EQ(FolderItem::FromPath(tree.PathOf("web/../web")), nullptr);
}

TEST(FolderItemLookup, PathsAndNamesOfFoldersFilesAndTheRoot) {
  TemporaryTree tree;
  tree.MakeFile("a/b.txt");
  // A folder's absolute path ends with a slash; a file's does not.
  EXPECT_EQ(tree.Item("a")->AbsolutePath(), tree.PathOf("a") + "/");
  EXPECT_EQ(tree.Item("a/b.txt")->AbsolutePath(), tree.PathOf("a/b.txt"));
  EXPECT_EQ(tree.Item("a/b.txt")->Parent()->NativePath(), tree.PathOf("a"));

  // The root has an empty name, no parent, and counts as a volume; an ordinary folder does not.
  const auto root = FolderItem::FromPath("/");
  EXPECT_EQ(root->Name(), "");
  EXPECT_EQ(root->AbsolutePath(), "/");
  EXPECT_EQ(root->Parent(), nullptr);
  EXPECT_TRUE(root->IsVolume());
  EXPECT_FALSE(tree.Item("a")->IsVolume());
}

TEST(FolderItemLookup, ItemsByIndexAreOrderedByNameIgnoringCaseAndStayOrderedAsSiblingsArrive) {
  TemporaryTree tree;
  for (const char* name : {"delta", "Bravo", "alpha", "Charlie"}) tree.MakeFile(std::string("f/") + name);
  const auto folder = tree.Item("f");
  EXPECT_EQ(NamesByIndex(*folder), (std::vector<std::string>{"alpha", "Bravo", "Charlie", "delta"}));
  // Indices run from one to the count: 0 and 5 give nothing for four items.
  EXPECT_EQ(folder->TrueItem(0), nullptr);
  EXPECT_EQ(folder->TrueItem(5), nullptr);

  // Added right after a listing, within one tick of the file system's clock.
  tree.MakeFile("f/ALPHA");
  // Made right after a listing, the two new names still appear in place: ALPHA before alpha, beta
  // between alpha and Bravo.
  tree.MakeFile("f/beta");
  EXPECT_EQ(NamesByIndex(*folder), (std::vector<std::string>{"ALPHA", "alpha", "beta", "Bravo", "Charlie", "delta"}));
  ASSERT_TRUE(tree.Item("f/delta")->Delete());
  // A deletion through the program drops the count from six to five at once.
  EXPECT_EQ(folder->Count(), 5);
}

TEST(FolderItemLookup, AFileThatVanishesAfterListingReportsItsAbsence) {
  TemporaryTree tree;
  tree.MakeFile("f/gone.html", "x");
  const auto folder = tree.Item("f");
  ASSERT_EQ(folder->Count(), 1);
  // Held from before the removal, the item then reports its absence: it does not exist, its length
  // is zero, its error is ENOENT and it opens no stream.
  const auto item = folder->TrueItem(1);
  std::remove(tree.PathOf("f/gone.html").c_str());

  EXPECT_FALSE(item->Exists());
  EXPECT_EQ(item->Length(), 0);
  EXPECT_EQ(item->LastErrorCode(), ENOENT);
  EXPECT_EQ(TextInputStream::Open(*item), nullptr);
  EXPECT_EQ(item->LastErrorCode(), ENOENT);
}

TEST(FolderItemLookup, SymbolicLinksAreAliasesTakenAsThemselvesAndLoopsAreNotFollowed) {
  TemporaryTree tree;
  tree.MakeFile("target/page.html", "x");
  tree.MakeLink("f/a-folder-link", tree.PathOf("target"));
  tree.MakeLink("f/b-loop", tree.PathOf("f/c-loop"));
  tree.MakeLink("f/c-loop", tree.PathOf("f/b-loop"));
  tree.MakeLink("f/d-self", "d-self");
  const auto folder = tree.Item("f");

  // Names sort as a-folder-link, b-loop, c-loop, d-self, so index 1 is the folder link.
  const auto link = folder->TrueItem(1);
  EXPECT_TRUE(link->Alias());
  EXPECT_FALSE(link->Directory()) << "an alias of a folder is no folder";
  EXPECT_EQ(folder->Item(1)->NativePath(), tree.PathOf("target")) << "Item resolves the alias";
  EXPECT_TRUE(folder->Item(1)->Directory());

  // Items 2 and 3 point at each other and item 4 at itself; Item resolves none of them but returns
  // the link with ELOOP, as existing but not a folder, with no items and no stream.
  for (std::int32_t i : {2, 3, 4}) {
    const auto loop = folder->Item(i);
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->NativePath(), folder->TrueItem(i)->NativePath()) << "the loop is handed back as itself";
    EXPECT_EQ(loop->LastErrorCode(), ELOOP);
    EXPECT_TRUE(loop->Exists());
    EXPECT_FALSE(loop->Directory());
    EXPECT_EQ(loop->Count(), 0);
    EXPECT_EQ(TextInputStream::Open(*loop), nullptr);
    EXPECT_EQ(loop->LastErrorCode(), ELOOP);
  }
}

TEST(FolderItemLookup, VisibilityLockAndLength) {
  TemporaryTree tree;
  tree.MakeFile("f/.hidden", "12345");
  tree.MakeFile("f/shown", "");
  EXPECT_FALSE(tree.Item("f/.hidden")->Visible());
  EXPECT_TRUE(tree.Item("f/shown")->Visible());
  EXPECT_EQ(tree.Item("f/.hidden")->Length(), 5);
  // A folder's length is zero.
  EXPECT_EQ(tree.Item("f")->Length(), 0);

  const auto file = tree.Item("f/shown");
  EXPECT_FALSE(file->Locked());
  ASSERT_TRUE(file->SetLocked(true));
  EXPECT_TRUE(file->Locked());
  ASSERT_TRUE(file->SetLocked(false));
  EXPECT_FALSE(file->Locked());
}

// One look at an item's status answers as the single questions do.
TEST(FolderItemLookup, StatusAnswersAsTheSingleQuestions) {
  TemporaryTree tree;
  tree.MakeFile("f/page.html", "12345");
  tree.MakeFile("f/locked.html", "123");
  tree.MakeLink("f/link", "page.html");
  ASSERT_TRUE(tree.Item("f/locked.html")->SetLocked(true));
  for (const char* relative : {"f/page.html", "f/locked.html", "f/link", "f"}) {
    SCOPED_TRACE(relative);
    const auto item = tree.Item(relative);
    // Status is checked against each single question on a file, a locked file, a link and a
    // folder; a missing item gives no status and leaves ENOENT.
    const std::optional<ItemStatus> status = item->Status();
    ASSERT_TRUE(status);
    EXPECT_EQ(status->directory, item->Directory());
    EXPECT_EQ(status->alias, item->Alias());
    EXPECT_EQ(status->locked, item->Locked());
    EXPECT_EQ(status->length, item->Length());
    EXPECT_EQ(status->created, item->CreationDate());
    EXPECT_EQ(status->modified, item->ModificationDate());
  }
  const auto gone = tree.Item("f/gone.html");
  EXPECT_FALSE(gone->Status());
  EXPECT_EQ(gone->LastErrorCode(), ENOENT);
}

}  // namespace
}  // namespace Platform
