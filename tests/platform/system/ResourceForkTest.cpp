// Removing the resource fork: the data and the modification date stay,
// bad items get an error code and nothing is touched.
#include "platform/system/ResourceFork.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "TemporaryTree.h"

namespace Platform {
namespace {

using TestSupport::TemporaryTree;

// The length argument keeps the leading zero bytes that a plain string literal would end at the
// first one.
const std::string kFork("\0\0\1\0resource map", 16);

// A file holding a fork, or a skip where the file system keeps none.
FolderItemPtr FileWithFork(const TemporaryTree& tree, const std::string& name) {
  tree.MakeFile(name, "<p>data</p>");
  FolderItemPtr file = tree.Item(name);
  // Where the file system keeps no user extended attributes, the fork does not stick, and callers
  // skip when its length reads 0.
  file->SetResourceFork(kFork);
  return file;
}

TEST(DeleteResourceForkMBS, RemovesTheForkAndKeepsDataAndDate) {
  TemporaryTree tree;
  const FolderItemPtr file = FileWithFork(tree, "page.html");
  if (file->ResourceForkLength() == 0) GTEST_SKIP() << "no user extended attributes here";
  // The date carries nanoseconds, so the later comparison shows the removal keeps the modification
  // time to sub-second precision.
  const FileTime date = FileTime(std::chrono::seconds(1'000'000'000) + std::chrono::nanoseconds(123'456'789));
  ASSERT_TRUE(file->SetModificationDate(date));

  EXPECT_EQ(DeleteResourceForkMBS(file), 0);
  EXPECT_EQ(file->ResourceForkLength(), 0);
  EXPECT_EQ(tree.Contents("page.html"), "<p>data</p>");
  EXPECT_EQ(file->ModificationDate(), date);
  EXPECT_EQ(DeleteResourceForkMBS(file), 0) << "a file without a fork already has what was asked";
}

TEST(DeleteResourceForkMBS, AnAliasLosesItsOwnForkNotItsOriginals) {
  TemporaryTree tree;
  const FolderItemPtr original = FileWithFork(tree, "original.html");
  if (original->ResourceForkLength() == 0) GTEST_SKIP() << "no user extended attributes here";
  // The alias is a symbolic link to the original; removing through it must leave the original's
  // fork intact.
  tree.MakeLink("alias.html", tree.PathOf("original.html"));

  EXPECT_EQ(DeleteResourceForkMBS(tree.Item("alias.html")), 0);
  EXPECT_EQ(original->ResourceFork(), kFork);
}

TEST(DeleteResourceForkMBS, AnswersAnErrorForWhatIsNoFile) {
  TemporaryTree tree;
  tree.MakeFolder("folder");
  const struct {
    const char* name;
    FolderItemPtr item;
    int error;
  } cases[] = {
      {"no item", nullptr, EINVAL},
      {"missing file", tree.Item("missing.html"), ENOENT},
      {"folder", tree.Item("folder"), EISDIR},
  };
  // Each bad item maps to its errno: a null item gives EINVAL, a missing path ENOENT, and a folder
  // EISDIR.
  for (const auto& c : cases) EXPECT_EQ(DeleteResourceForkMBS(c.item), c.error) << c.name;
  // Only "folder" remains afterwards, so the missing-file case did not create missing.html.
  EXPECT_EQ(tree.Names(""), "folder");
}

}  // namespace
}  // namespace Platform
