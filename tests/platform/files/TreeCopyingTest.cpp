// The exact copies of a folder tree's items: names that differ only in
// case each get theirs, links are copied as links without reading what
// they point to, and a named pipe is never opened, so nothing waits for a
// writer that never comes.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <optional>
#include <string>
#include <utility>

#include "TemporaryTree.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/ExtendedAttributes.h"
#include "platform/files/FolderItem.h"
#include "platform/files/TextInputStream.h"
#include "platform/files/TreeCopying.h"

namespace Platform {
namespace {

using TestSupport::TemporaryTree;

// Copying web/case.html into site beside Case.html, and making site/dir beside Dir, both succeed.
// Only an entry with the very same name stops them, with EEXIST.
TEST(TreeCopying, AnExactCopyRefusesTheVeryNameOnly) {
  TemporaryTree tree;
  tree.MakeFile("site/Case.html", "upper");
  tree.MakeFile("web/case.html", "lower");
  tree.MakeFolder("site/Dir");
  const auto site = tree.Item("site");
  const auto file = tree.Item("web/case.html");
  // A FolderItem for a path not yet made; CreateFolderExactly makes it.
  FolderItem folder(tree.PathOf("site/dir"));

  EXPECT_TRUE(CopyFileExactly(*file, *site));
  EXPECT_TRUE(CreateFolderExactly(folder));
  // All four entries are kept, two for each name in different case.
  EXPECT_EQ(tree.Names("site"), "Case.html,Dir,case.html,dir");
  EXPECT_EQ(tree.Contents("site/case.html"), "lower");
  EXPECT_EQ(tree.Item("site/case.html")->ModificationDate(), file->ModificationDate());

  // The second copy finds the first copy's file and fails with EEXIST, leaving "lower" as it was.
  EXPECT_FALSE(CopyFileExactly(*file, *site));
  EXPECT_EQ(file->LastErrorCode(), EEXIST);
  EXPECT_FALSE(CreateFolderExactly(folder));
  EXPECT_EQ(folder.LastErrorCode(), EEXIST);
  EXPECT_EQ(tree.Contents("site/case.html"), "lower");
}

// Whether written beside its name and renamed or written at its name, a
// copy holds its original's bytes, permissions, date and fork, bears the
// mark, and never replaces what bears its name, leaving nothing behind.
TEST(TreeCopying, AMarkedCopyIsExactWhereverItIsWritten) {
  // Both CopyPlacement values go through the same checks, each in a fresh tree.
  const std::pair<const char*, CopyPlacement> placements[] = {{"renamed into place", CopyPlacement::RenamedIntoPlace},
                                                              {"written in place", CopyPlacement::WrittenInPlace}};
  for (const auto& [name, placement] : placements) {
    SCOPED_TRACE(name);
    TemporaryTree tree;
    tree.MakeFile("web/page.html", "<p>page</p>");
    tree.MakeFolder("copy");
    tree.MakeFile("taken/page.html", "kept");
    const auto file = tree.Item("web/page.html");
    ASSERT_TRUE(file->SetResourceFork("fork"));
    ASSERT_TRUE(file->SetModificationDate(FileTime(std::chrono::seconds(1700000000) + std::chrono::nanoseconds(5))));
    ASSERT_EQ(chmod(file->NativePath().c_str(), 0640), 0);
    // The mark is an extended attribute name and value to be set on the copy. The user. namespace
    // is the one an unprivileged process may write.
    const CopyMark mark{"user.quillmere.test", "1"};

    ASSERT_TRUE(CopyFileExactly(*file, *tree.Item("copy"), mark, placement));
    const auto copy = tree.Item("copy/page.html");
    EXPECT_EQ(tree.Contents("copy/page.html"), "<p>page</p>");
    EXPECT_EQ(copy->ModificationDate(), file->ModificationDate());
    EXPECT_EQ(copy->ResourceFork(), "fork");
    EXPECT_EQ(ReadAttribute(copy->NativePath(), mark.attribute), "1");
    struct stat status {};
    ASSERT_EQ(stat(copy->NativePath().c_str(), &status), 0);
    // The 07777 mask keeps the setuid, setgid and sticky bits in the comparison, so the mode must
    // be exactly 0640.
    EXPECT_EQ(status.st_mode & 07777, 0640u);

    EXPECT_FALSE(CopyFileExactly(*file, *tree.Item("taken"), mark, placement));
    EXPECT_EQ(file->LastErrorCode(), EEXIST);
    EXPECT_EQ(tree.Contents("taken/page.html"), "kept");
    // An empty attribute read shows that the refused copy put no mark on the file already there.
    EXPECT_EQ(ReadAttribute(tree.PathOf("taken/page.html"), mark.attribute), "");
    EXPECT_EQ(tree.Names("taken"), "page.html");
  }
}

// A link round a loop or to nowhere copies as well as any other.
TEST(TreeCopying, ALinkIsCopiedAsTheSameLinkAndNeverReplacesAnything) {
  TemporaryTree tree;
  tree.MakeFolder("copy");
  // Targets that are relative, looping back, leading nowhere and absolute. Each is copied as a
  // link, so what it points to is never read.
  const std::pair<const char*, const char*> links[] = {
      {"inside", "page.html"}, {"loop", ".."}, {"nowhere", "missing/x.html"}, {"absolute", "/etc"}};
  for (const auto& [name, target] : links) {
    tree.MakeLink(std::string("web/") + name, target);
    const auto link = tree.Item(std::string("web/") + name);
    // The copy's date must equal the link's date as reported after this call.
    link->SetModificationDate(FileTime(std::chrono::seconds(1700000000)));
    ASSERT_TRUE(CopyLinkExactly(*link, *tree.Item("copy"))) << name;
    const auto copy = tree.Item(std::string("copy/") + name);
    EXPECT_EQ(LinkTarget(*copy), target) << name;
    EXPECT_EQ(copy->ModificationDate(), link->ModificationDate()) << name;
    EXPECT_FALSE(CopyLinkExactly(*link, *tree.Item("copy"))) << name;
    EXPECT_EQ(link->LastErrorCode(), EEXIST) << name;
  }
  tree.MakeFile("web/plain.html", "plain");
  const auto plain = tree.Item("web/plain.html");
  // A regular file is refused with EINVAL, and LinkTarget gives nullopt for it.
  EXPECT_FALSE(CopyLinkExactly(*plain, *tree.Item("copy")));
  EXPECT_EQ(plain->LastErrorCode(), EINVAL);
  EXPECT_EQ(LinkTarget(*plain), std::nullopt);
}

TEST(TreeCopying, APipeIsNeitherCopiedNorRead) {
  TemporaryTree tree;
  tree.MakeFolder("web");
  tree.MakeFolder("copy");
  ASSERT_EQ(mkfifo(tree.PathOf("web/feed.html").c_str(), 0644), 0);
  const auto pipe = tree.Item("web/feed.html");
  EXPECT_TRUE(IsSpecialFile(*pipe));
  EXPECT_FALSE(IsSpecialFile(*tree.Item("web")));

  // Every copy and read of the pipe fails, each errno checked being EINVAL. The copy folder stays
  // empty, so nothing was made there.
  EXPECT_FALSE(CopyFileExactly(*pipe, *tree.Item("copy")));
  EXPECT_EQ(pipe->LastErrorCode(), EINVAL);
  EXPECT_FALSE(pipe->CopyFileTo(*tree.Item("copy")));
  EXPECT_EQ(pipe->LastErrorCode(), EINVAL);
  EXPECT_FALSE(pipe->CopyFileOver(FolderItem(tree.PathOf("copy/over.html"))));
  EXPECT_EQ(TextInputStream::Open(*pipe), nullptr);
  EXPECT_EQ(pipe->LastErrorCode(), EINVAL);
  EXPECT_EQ(ReplaceWithCopyOf(pipe->NativePath(), tree.PathOf("copy/replaced.html")), EINVAL);
  EXPECT_EQ(tree.Names("copy"), "");
}

}  // namespace
}  // namespace Platform
