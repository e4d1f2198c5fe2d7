// Listings of a folder the program fills itself: its own writes, renames,
// new folders and deletions show at once, and another program's change
// made at the same moment shows once the clock has moved on. The listings
// of a site's folders and of its duplicate's stay held while unchanged.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "FolderNames.h"
#include "TemporaryTree.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/FolderItem.h"
#include "platform/files/FolderListing.h"
#include "platform/files/NameFolding.h"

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

// A listing holds a name only as written: another case of it is another
// name, however the listing orders them together.
TEST(FolderListing, HoldsANameOnlyInItsOwnCase) {
  FolderListing listing({{"Page.html", FoldedName("Page.html")}, {"page.htm", FoldedName("page.htm")}});
  listing.Add("b.html");
  listing.Remove("page.htm");
  for (const auto& [name, held] : std::vector<std::pair<std::string, bool>>{{"Page.html", true},
                                                                            {"page.html", false},
                                                                            {"PAGE.HTML", false},
                                                                            {"b.html", true},
                                                                            {"page.htm", false},
                                                                            {"", false}}) {
    EXPECT_EQ(listing.Holds(name), held) << name;
  }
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

// A run walks the web folder and its duplicate again and again: each
// listing is read once while its folder stays as it is, for both trees of
// a site of some hundreds of folders.
TEST(FolderListing, TheListingsOfASitesFoldersAndItsDuplicatesAreHeldWhileUnchanged) {
  const TemporaryTree tree;
  std::vector<std::string> folders;
  for (const char* top : {"site", "duplicate"}) {
    for (int folder = 0; folder < 400; ++folder) {
      folders.push_back(tree.PathOf(std::string(top) + "/folder" + std::to_string(folder)));
      tree.MakeFile(std::string(top) + "/folder" + std::to_string(folder) + "/page.html");
    }
  }
  // Past the window in which a listing read just after a change is not trusted.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  std::vector<std::shared_ptr<const FolderListing>> firstReads;
  for (const std::string& folder : folders) firstReads.push_back(FolderListing::Of(folder));
  for (std::size_t folder = 0; folder < folders.size(); ++folder) {
    EXPECT_EQ(FolderListing::Of(folders[folder]), firstReads[folder]) << folders[folder];
  }
}

}  // namespace
}  // namespace Platform
