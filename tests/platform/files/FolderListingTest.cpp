// Listings of a folder the program fills itself: its own writes, renames,
// new folders and deletions show at once, and another program's change
// made at the same moment shows once the clock has moved on.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "FolderNames.h"
#include "TemporaryTree.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/FolderItem.h"
#include "platform/files/FolderListing.h"

namespace Platform {
namespace {

using TestSupport::NamesByIndex;
using TestSupport::TemporaryTree;

TEST(FolderListing, TheProgramsOwnChangesShowAtOnceInOrderAndIgnoringCase) {
  TemporaryTree tree;
  tree.MakeFile("out/b.html");
  const auto out = tree.Item("out");
  ASSERT_EQ(NamesByIndex(*out), std::vector<std::string>{"b.html"});
  const auto heldBefore = FolderListing::Of(out->NativePath());

  ASSERT_EQ(WriteFileAtomically(tree.PathOf("out/a.html"), "x", AtomicFile::Durability::MadeAgainFromItsSource), 0);
  EXPECT_EQ(out->Child("A.HTML")->Name(), "a.html");
  EXPECT_EQ(NamesByIndex(*out), (std::vector<std::string>{"a.html", "b.html"})) << "no temporary is left listed";

  ASSERT_TRUE(out->Child("b.html")->SetName("C.html"));
  EXPECT_EQ(out->Child("c.html")->Name(), "C.html");
  EXPECT_FALSE(out->Child("B.html")->Exists());

  ASSERT_TRUE(out->Child("Sub")->CreateAsFolder());
  EXPECT_TRUE(out->Child("sub")->Directory());

  ASSERT_TRUE(out->Child("a.html")->MoveFileTo(*out->Child("sub")));
  EXPECT_EQ(NamesByIndex(*out), (std::vector<std::string>{"C.html", "Sub"}));
  EXPECT_EQ(NamesByIndex(*out->Child("sub")), std::vector<std::string>{"a.html"});

  ASSERT_TRUE(out->Child("c.html")->Delete());
  EXPECT_EQ(NamesByIndex(*out), std::vector<std::string>{"Sub"});

  EXPECT_EQ(heldBefore->Count(), 1u) << "a listing handed out stays as it was";
  EXPECT_EQ(heldBefore->Name(0), "b.html");
}

TEST(FolderListing, AnotherProgramsChangeBesideTheProgramsOwnShowsOnceTheClockMovesOn) {
  TemporaryTree tree;
  tree.MakeFile("out/b.html");
  const auto out = tree.Item("out");
  ASSERT_EQ(out->Count(), 1);
  // Made behind the program's back, as another program would, between the
  // listing and the program's own write.
  const int other = open(tree.PathOf("out/Other.TXT").c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
  ASSERT_GE(other, 0);
  close(other);
  ASSERT_EQ(WriteFileAtomically(tree.PathOf("out/a.html"), "x", AtomicFile::Durability::MadeAgainFromItsSource), 0);

  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(out->Child("other.txt")->Name(), "Other.TXT");
  EXPECT_EQ(NamesByIndex(*out), (std::vector<std::string>{"a.html", "b.html", "Other.TXT"}));
}

}  // namespace
}  // namespace Platform
