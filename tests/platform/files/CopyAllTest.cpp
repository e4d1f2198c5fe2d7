// Copying the rest of one descriptor onto another: in the kernel between
// files, by reading and writing from what the kernel cannot copy, and to
// the end in either case.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "FileSizeLimit.h"
#include "TemporaryTree.h"
#include "platform/files/WriteAll.h"

namespace Platform {
namespace {

using TestSupport::TemporaryTree;

// Tests CopyAll, which copies what is left of one descriptor onto another and is expected to
// return 0 when done and an errno value, such as EFBIG, when a write fails. OpenCopy creates or
// truncates the tree's copy file for writing, so each test starts from an empty destination; the
// tests close both descriptors themselves and read the copy back through the tree.
int OpenCopy(const TemporaryTree& tree) {
  return open(tree.PathOf("copy").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
}

TEST(CopyAll, CopiesWhatIsLeftOfAFileWhateverItsSize) {
  const std::string large(3 * 1024 * 1024 + 7, 'x');
  // Empty, short, and a large text of 3 MiB plus 7 bytes, 3145735 bytes in all.
  for (const std::string& contents : {std::string(), std::string("<p>a page</p>"), large}) {
    const TemporaryTree tree;
    tree.MakeFile("original", "skipped" + contents);
    const int from = open(tree.PathOf("original").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(from, 0);
    // Reading starts past the seven bytes of "skipped", so only the rest may appear in the copy.
    ASSERT_EQ(lseek(from, 7, SEEK_SET), 7);
    const int to = OpenCopy(tree);
    EXPECT_EQ(CopyAll(from, to), 0) << contents.size();
    close(from);
    close(to);
    EXPECT_EQ(tree.Contents("copy"), contents) << contents.size();
  }
}

TEST(CopyAll, CopiesFromAPipeByReading) {
  const TemporaryTree tree;
  int ends[2];
  ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
  ASSERT_EQ(WriteAll(ends[1], "through a pipe"), 0);
  close(ends[1]);
  const int to = OpenCopy(tree);
  EXPECT_EQ(CopyAll(ends[0], to), 0);
  close(ends[0]);
  close(to);
  EXPECT_EQ(tree.Contents("copy"), "through a pipe");
}

TEST(CopyAll, AFailedWriteIsReported) {
  const TemporaryTree tree;
  tree.MakeFile("original", std::string(64 * 1024, 'x'));
  const int from = open(tree.PathOf("original").c_str(), O_RDONLY | O_CLOEXEC);
  const int to = OpenCopy(tree);
  {
    TestSupport::FileSizeLimit limit(1024);
    // The 1024-byte limit is far below the 64 KiB source, so the copy has to report EFBIG.
    EXPECT_EQ(CopyAll(from, to), EFBIG);
  }
  close(from);
  close(to);
}

}  // namespace
}  // namespace Platform
