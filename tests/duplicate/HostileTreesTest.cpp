// Web folders that fight back: unreadable folders and files, a disk that
// takes no more, names with odd bytes. Each is reported, the walk goes on
// where it can, and the web folder is left as it was.
#include "DuplicateFixture.h"
#include "FileSizeLimit.h"
#include "core/GlobalThings.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

namespace {

using HostileTrees = DuplicateFixture;

std::string CopyError(int code) {
  return "An error of type " + std::to_string(code) + " occurred while duplicating your web folder.";
}

TEST_F(HostileTrees, ReportsUnreadableItemsAndCopiesTheRest) {
  if (geteuid() == 0) {
    EXPECT_TRUE(RanAsUnprivilegedChild("HostileTrees.ReportsUnreadableItemsAndCopiesTheRest"));
    return;
  }
  MakeSite();
  tree().MakeFile("home/website/site/secret/page.html", "secret");
  tree().MakeFile("home/website/site/unreadable.html", "unreadable");
  chmod(Path("website/site/secret").c_str(), 0);
  chmod(Path("website/site/unreadable.html").c_str(), 0);
  const auto webBefore = TreeState(Path("website/site"));

  RunOperation();

  chmod(Path("website/site/secret").c_str(), 0700);
  chmod(Path("website/site/unreadable.html").c_str(), 0600);
  EXPECT_EQ(tree().Names(kDuplicate), "empty,images,index.html,notes.txt,secret,styles");
  EXPECT_EQ(tree().Names(std::string(kDuplicate) + "/secret"), "");
  EXPECT_EQ(tree().Names(std::string(kDuplicate) + "/styles"), "site.css");
  ASSERT_FALSE(Messages().empty());
  for (const std::string& message : Messages()) EXPECT_EQ(message, CopyError(EACCES));
  EXPECT_TRUE(GlobalThings::dupReady);
  chmod(Path("website/site/secret").c_str(), 0);
  chmod(Path("website/site/unreadable.html").c_str(), 0);
  EXPECT_EQ(TreeState(Path("website/site")), webBefore);
  chmod(Path("website/site/secret").c_str(), 0700);
}

// A disk that takes no more ends the whole copy after one message; no half
// file is left behind.
TEST_F(HostileTrees, AFullDiskEndsTheWholeCopy) {
  tree().MakeFile("home/website/site/a.html", "small");
  tree().MakeFile("home/website/site/big.html", std::string(200000, 'x'));
  tree().MakeFile("home/website/site/sub/c.html", "small");
  const auto webBefore = TreeState(Path("website/site"));

  {
    const TestSupport::FileSizeLimit limit(100000);
    RunOperation();
  }

  EXPECT_EQ(tree().Names(kDuplicate), "a.html");
  EXPECT_EQ(Messages().front(), CopyError(EFBIG));
  // One message for the duplicate, one for the backup.
  EXPECT_EQ(Messages().size(), 2u);
  EXPECT_EQ(TreeState(Path("website/site")), webBefore);
}

// A refresh that fills the disk names the failure in its report, leaves no
// half file and returns the window to idle; once there is room again, the
// next refresh completes the duplicate.
TEST_F(HostileTrees, ARefreshOntoAFullDiskSaysSoAndTheNextOneCompletes) {
  tree().MakeFile("home/website/site/a.html", "small");
  tree().MakeFile("home/website/site/big.html", std::string(200000, 'x'));
  tree().MakeFile("home/website/site/sub/c.html", "small");
  tree().MakeFile("home/Optimizer Output/site/old.html", "old");
  const auto webBefore = TreeState(Path("website/site"));
  main->RefreshDupWebFolder = true;

  {
    const TestSupport::FileSizeLimit limit(100000);
    RunOperation();
  }

  EXPECT_EQ(tree().Names(kDuplicate), "a.html");
  EXPECT_NE(main->CodeField.Text().find("Deleted the old duplicate web folder.\rCould not copy all of your web folder "
                                        "into the new duplicate web folder.\r"),
            std::string::npos);
  EXPECT_FALSE(GlobalThings::IsProcessing);
  EXPECT_EQ(main->CurrentProcessString.Text(), "Finished");
  EXPECT_EQ(TreeState(Path("website/site")), webBefore);

  main->RefreshDupWebFolder = true;
  RunOperation();
  EXPECT_EQ(tree().Names(kDuplicate), "a.html,big.html,sub");
  EXPECT_EQ(tree().Contents(std::string(kDuplicate) + "/big.html"), std::string(200000, 'x'));
  EXPECT_EQ(TreeState(Path("website/site")), webBefore);
}

// Names are bytes: a CR, an LF or bytes that are no UTF-8 are copied as
// they are.
TEST_F(HostileTrees, CopiesNamesWithOddBytes) {
  const std::string odd = "odd\r\nname\xff\x01.html";
  tree().MakeFile("home/website/site/" + odd, "odd");
  tree().MakeFile("home/website/site/caf\xc3\xa9/x.html", "accent");
  const auto webBefore = TreeState(Path("website/site"));

  RunOperation();

  EXPECT_EQ(tree().Contents(std::string(kDuplicate) + "/" + odd), "odd");
  EXPECT_EQ(tree().Contents(std::string(kDuplicate) + "/caf\xc3\xa9/x.html"), "accent");
  EXPECT_EQ(tree().Contents("home/config/Quillmere Backup/site/" + odd), "odd");
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(TreeState(Path("website/site")), webBefore);
}

}  // namespace
