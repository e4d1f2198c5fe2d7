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
#include <vector>

namespace {

using HostileTrees = DuplicateFixture;

std::string CopyFailure(const std::string& item, const std::string& folder) {
  return "Could not copy \"" + item + "\" into the " + folder + ".";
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
  // What can be read is the whole duplicate: it is put in place.
  EXPECT_EQ(tree().Names(kDuplicate), "empty,home-link.html,images,index.html,notes.txt,secret,styles,styles-link");
  EXPECT_EQ(tree().Names(std::string(kDuplicate) + "/secret"), "");
  EXPECT_EQ(tree().Names(std::string(kDuplicate) + "/styles"), "site.css");
  ASSERT_FALSE(dialogs().Requests().empty());
  // Each for the duplicate and again for the backup.
  const std::string output = "Optimizer Output folder \"" + Path("Optimizer Output") + "\"";
  const std::string backup = "backup folder \"" + Path("config/Quillmere Backup") + "\"";
  std::vector<std::string> messages;
  for (const Platform::DialogRequest& request : dialogs().Requests()) {
    messages.push_back(request.message);
    EXPECT_EQ(request.explanation, "You have no permission to read it.");
  }
  EXPECT_EQ(messages, (std::vector<std::string>{CopyFailure(Path("website/site/secret"), output),
                                                CopyFailure(Path("website/site/unreadable.html"), output),
                                                CopyFailure(Path("website/site/secret"), backup),
                                                CopyFailure(Path("website/site/unreadable.html"), backup)}));
  EXPECT_TRUE(GlobalThings::dupReady);
  chmod(Path("website/site/secret").c_str(), 0);
  chmod(Path("website/site/unreadable.html").c_str(), 0);
  EXPECT_EQ(TreeState(Path("website/site")), webBefore);
  chmod(Path("website/site/secret").c_str(), 0700);
}

// A disk that takes no more ends the whole copy after one message that
// names the folder and the cause; no half file is left behind, and nothing
// stands where the duplicate belongs, so the next check, with room again,
// makes it whole.
TEST_F(HostileTrees, AFullDiskEndsTheWholeCopy) {
  tree().MakeFile("home/website/site/a.html", "small");
  tree().MakeFile("home/website/site/big.html", std::string(200000, 'x'));
  tree().MakeFile("home/website/site/sub/c.html", "small");
  const auto webBefore = TreeState(Path("website/site"));

  {
    const TestSupport::FileSizeLimit limit(100000);
    RunOperation();
  }

  EXPECT_FALSE(std::filesystem::exists(tree().PathOf(kDuplicate)));
  EXPECT_EQ(tree().Names("home/Optimizer Output/.site.unfinished"), "a.html");
  const std::string output = "Optimizer Output folder \"" + Path("Optimizer Output") + "\"";
  ASSERT_EQ(dialogs().Requests().size(), 2u) << "one message for the duplicate, one for the backup";
  EXPECT_EQ(Messages().front(), CopyFailure(Path("website/site/big.html"), output));
  EXPECT_EQ(dialogs().Requests().front().explanation,
            "A file is larger than the disk that holds the " + output + " allows.");
  EXPECT_TRUE(GlobalThings::dupReady);
  EXPECT_EQ(TreeState(Path("website/site")), webBefore);

  RunOperation();

  EXPECT_EQ(FileStates(TreeState(tree().PathOf(kDuplicate))), FileStates(webBefore));
  EXPECT_EQ(tree().Names("home/Optimizer Output"), "site");
  EXPECT_EQ(dialogs().Requests().size(), 2u);
}

// A read-only Optimizer Output folder at start-up is named, with the cause.
TEST_F(HostileTrees, AReadOnlyOutputFolderIsNamedWithTheCause) {
  if (geteuid() == 0) {
    EXPECT_TRUE(RanAsUnprivilegedChild("HostileTrees.AReadOnlyOutputFolderIsNamedWithTheCause"));
    return;
  }
  MakeSite();
  chmod(Path("Optimizer Output").c_str(), 0555);

  RunOperation();

  chmod(Path("Optimizer Output").c_str(), 0755);
  EXPECT_EQ(tree().Names("home/Optimizer Output"), "");
  ASSERT_FALSE(dialogs().Requests().empty());
  const std::string output = "Optimizer Output folder \"" + Path("Optimizer Output") + "\"";
  EXPECT_EQ(Messages().front(), CopyFailure(Path("website/site"), output));
  EXPECT_EQ(dialogs().Requests().front().explanation, "You have no permission to write into the " + output + ".");
  EXPECT_TRUE(GlobalThings::dupReady);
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

  EXPECT_FALSE(std::filesystem::exists(tree().PathOf(kDuplicate)));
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
