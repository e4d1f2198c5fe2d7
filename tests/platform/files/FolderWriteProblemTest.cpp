// Telling a folder that takes no file from a file that failed: by the
// write's errno first, else by the folder (or the nearest folder above a
// missing one) being read-only for the user.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "TemporaryTree.h"
#include "platform/files/FolderWriteProblem.h"

namespace Platform {
namespace {

TEST(FolderWriteProblem, TellsAFullDiskAndAReadOnlyFolderFromAFileThatFailed) {
  const TestSupport::TemporaryTree tree;
  tree.MakeFolder("writable/sub");
  tree.MakeFolder("locked");
  std::filesystem::permissions(tree.PathOf("locked"), std::filesystem::perms(0555));
  struct Case {
    const char* name;
    std::string folder;
    int writeError;
    FolderWriteProblem problem;
  };
  const Case cases[] = {
      {"no room", tree.PathOf("writable"), ENOSPC, FolderWriteProblem::Full},
      {"no quota", tree.PathOf("writable"), EDQUOT, FolderWriteProblem::Full},
      {"read-only file system", tree.PathOf("writable"), EROFS, FolderWriteProblem::ReadOnly},
      {"the file's own failure", tree.PathOf("writable/sub"), EIO, FolderWriteProblem::None},
      {"a missing folder below a writable one", tree.PathOf("writable/gone/deeper"), 0, FolderWriteProblem::None},
      // Root writes in any folder its mode denies.
      {"a folder the user may not write in", tree.PathOf("locked/gone"), EACCES,
       geteuid() == 0 ? FolderWriteProblem::None : FolderWriteProblem::ReadOnly},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ProblemOfFolder(c.folder, c.writeError), c.problem) << c.name;
  }
  EXPECT_EQ(NearestExistingFolder(tree.PathOf("writable/gone/deeper")), tree.PathOf("writable"));
  std::filesystem::permissions(tree.PathOf("locked"), std::filesystem::perms(0755));
}

}  // namespace
}  // namespace Platform
