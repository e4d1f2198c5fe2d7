// Type and creator codes and the resource fork round-trip through extended
// attributes, and stay silent where there are none to be had.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <utility>

#include "TemporaryTree.h"
#include "platform/files/ExtendedAttributes.h"
#include "platform/files/FolderItem.h"

namespace Platform {
namespace {

using TestSupport::TemporaryTree;

TEST(Attributes, TypeCreatorAndResourceForkRoundTrip) {
  TemporaryTree tree;
  tree.MakeFile("page.html", "x");
  const auto file = tree.Item("page.html");
  EXPECT_EQ(file->MacType(), "");
  EXPECT_EQ(file->ResourceForkLength(), 0);

  ASSERT_TRUE(file->SetMacType("TEXT"));
  ASSERT_TRUE(file->SetMacCreator("ttxt"));
  const std::string fork("\0\0\1\0resource", 12);
  ASSERT_TRUE(file->SetResourceFork(fork));
  EXPECT_EQ(file->MacType(), "TEXT");
  EXPECT_EQ(file->MacCreator(), "ttxt");
  EXPECT_EQ(file->ResourceFork(), fork);
  EXPECT_EQ(file->ResourceForkLength(), 12);
  EXPECT_EQ(file->Length(), 1) << "the fork is not part of the data";

  ASSERT_TRUE(file->RemoveResourceFork());
  EXPECT_EQ(file->ResourceForkLength(), 0);
  EXPECT_TRUE(file->RemoveResourceFork()) << "removing a fork that is not there is no failure";
}

TEST(Attributes, AreSilentWhereTheItemCannotHoldThem) {
  TemporaryTree tree;
  tree.MakeLink("alias", "nowhere");
  const auto link = tree.Item("alias");
  // User attributes are not allowed on symbolic links.
  EXPECT_TRUE(link->SetMacCreator("ttxt"));
  EXPECT_EQ(link->MacCreator(), "");
  EXPECT_EQ(link->LastErrorCode(), 0);

  // procfs keeps no extended attributes at all.
  struct stat status {};
  if (stat("/proc/self/comm", &status) != 0) GTEST_SKIP() << "no /proc";
  FolderItem noAttributes("/proc/self/comm");
  EXPECT_TRUE(noAttributes.SetMacType("TEXT"));
  EXPECT_EQ(noAttributes.MacType(), "");
  EXPECT_EQ(noAttributes.ResourceForkLength(), 0);
  EXPECT_EQ(noAttributes.LastErrorCode(), 0);
}

// One look answers whatever the value's length, even one longer than the
// first try reads.
TEST(Attributes, AValueOfAnyLengthIsBorne) {
  TemporaryTree tree;
  const std::pair<const char*, std::string> values[] = {
      {"none", ""}, {"one byte", "1"}, {"longer than a first look", std::string(300, 'x')}};
  for (const auto& [name, value] : values) {
    SCOPED_TRACE(name);
    tree.MakeFile("page.html", "x");
    const std::string path = tree.PathOf("page.html");
    ASSERT_EQ(WriteAttribute(path, kTypeAttribute, value), 0);
    EXPECT_EQ(BearsAttribute(path, kTypeAttribute), !value.empty());
  }
  EXPECT_FALSE(BearsAttribute(tree.PathOf("missing"), kTypeAttribute));
}

// The creator and the fork's length come from one look at an item that
// bears neither, and are those the attributes hold whatever else it bears:
// other attributes, or so many that their names do not fit that look.
TEST(Attributes, CreatorAndForkAreReadAsTheirOwnReadsGiveThem) {
  TemporaryTree tree;
  const struct {
    const char* what;
    std::string creator;
    std::string fork;
    int others;
  } cases[] = {
      {"neither", "", "", 0},
      {"creator only", "ttxt", "", 0},
      {"fork only", "", "resource", 0},
      {"both", "ttxt", "fork", 1},
      {"other attributes only", "", "", 3},
      {"names past one look", "MOSS", std::string(40, 'f'), 60},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    tree.MakeFile("page.html", "x");
    const std::string path = tree.PathOf("page.html");
    for (int other = 0; other < c.others; ++other) {
      ASSERT_EQ(WriteAttribute(path, ("user.some.other.program.attribute." + std::to_string(other)).c_str(), "v"), 0);
    }
    ASSERT_EQ(WriteAttribute(path, kCreatorAttribute, c.creator), 0);
    ASSERT_EQ(WriteAttribute(path, kResourceForkAttribute, c.fork), 0);
    const std::optional<CreatorAndFork> found = CreatorAndForkOf(path);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->creator, c.creator);
    EXPECT_EQ(found->forkLength, c.fork.size());
  }
  EXPECT_FALSE(CreatorAndForkOf(tree.PathOf("missing")).has_value());
}

TEST(Attributes, MissingItemsReportTheirAbsence) {
  TemporaryTree tree;
  const auto missing = tree.Item("missing");
  EXPECT_EQ(missing->MacType(), "");
  EXPECT_EQ(missing->LastErrorCode(), ENOENT);
  EXPECT_FALSE(missing->SetMacCreator("ttxt"));
  EXPECT_FALSE(missing->ModificationDate().has_value());
  EXPECT_FALSE(missing->CreationDate().has_value());
  EXPECT_EQ(missing->LastErrorCode(), ENOENT);
}

TEST(Attributes, DatesReadAndSetAtFullPrecision) {
  TemporaryTree tree;
  tree.MakeFile("page.html", "x");
  const auto file = tree.Item("page.html");
  const FileTime stamp{std::chrono::nanoseconds(1'700'000'000'987'654'321LL)};
  ASSERT_TRUE(file->SetModificationDate(stamp));
  EXPECT_EQ(file->ModificationDate(), stamp);
  ASSERT_TRUE(file->CreationDate().has_value());
  EXPECT_LE(*file->CreationDate(), std::chrono::system_clock::now());
}

}  // namespace
}  // namespace Platform
