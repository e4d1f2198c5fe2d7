// Special folders follow the XDG settings; the temporary folder is private.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "TemporaryTree.h"
#include "platform/files/SpecialFolder.h"

namespace Platform {
namespace {

using TestSupport::ScopedEnvironment;
using TestSupport::TemporaryTree;

// Each ScopedEnvironment sets a variable only for the test's scope. The empty XDG_DATA_HOME is
// expected to act as unset, so the Trash falls back to $HOME/.local/share.
TEST(SpecialFolder, FollowTheXdgSettingsAndFallBackOnTheHomeFolder) {
  TemporaryTree tree;
  ScopedEnvironment home("HOME", tree.PathOf("home"));
  ScopedEnvironment config("XDG_CONFIG_HOME", tree.PathOf("config"));
  ScopedEnvironment data("XDG_DATA_HOME", "");
  // An entry may start with $HOME, which is expanded against the HOME set above. A folder the file
  // does not name, such as Documents, takes its default name under the home folder.
  tree.MakeFile("config/user-dirs.dirs",
                "# written by xdg-user-dirs-update\n"
                "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
                "XDG_MUSIC_DIR=\"/srv/music\"\n");

  EXPECT_EQ(SpecialFolder::Preferences()->NativePath(), tree.PathOf("config"));
  EXPECT_EQ(SpecialFolder::Desktop()->NativePath(), tree.PathOf("home/Schreibtisch"));
  EXPECT_EQ(SpecialFolder::Documents()->NativePath(), tree.PathOf("home/Documents"));
  EXPECT_EQ(SpecialFolder::Sites()->NativePath(), tree.PathOf("home/public_html"));
  EXPECT_EQ(SpecialFolder::Trash()->NativePath(), tree.PathOf("home/.local/share/Trash/files"));

  // A relative XDG_CONFIG_HOME is ignored in favour of $HOME/.config. This ScopedEnvironment
  // overrides the earlier one until the test ends.
  ScopedEnvironment relative("XDG_CONFIG_HOME", "relative/config");
  EXPECT_EQ(SpecialFolder::Preferences()->NativePath(), tree.PathOf("home/.config"));
}

TEST(SpecialFolder, TemporaryIsAPrivateFolderOfOursAndNeverAPlantedLink) {
  TemporaryTree tree;
  tree.MakeFolder("runtime");
  ASSERT_EQ(chmod(tree.PathOf("runtime").c_str(), 0700), 0);
  ScopedEnvironment runtime("XDG_RUNTIME_DIR", tree.PathOf("runtime"));

  const auto temporary = SpecialFolder::Temporary();
  ASSERT_NE(temporary, nullptr);
  // The temporary folder is a named subfolder of the runtime folder. The lstat checks below look
  // at the entry itself, so a link could not pass for it; it must be a real directory with mode
  // 0700.
  EXPECT_EQ(temporary->NativePath(), tree.PathOf("runtime/quillmere"));
  struct stat status {};
  ASSERT_EQ(lstat(temporary->NativePath().c_str(), &status), 0);
  EXPECT_TRUE(S_ISDIR(status.st_mode));
  EXPECT_EQ(status.st_mode & 0777, 0700u);

  // A link planted in its place is never taken: the user's cache folder
  // serves instead, and a link planted there leaves no private folder.
  ScopedEnvironment cache("XDG_CACHE_HOME", tree.PathOf("cache"));
  ASSERT_TRUE(temporary->Delete());
  tree.MakeFolder("elsewhere");
  tree.MakeLink("runtime/quillmere", tree.PathOf("elsewhere"));
  // Temporary is asked again and looks afresh. The earlier path, now a link, is passed over for
  // the cache folder.
  const auto instead = SpecialFolder::Temporary();
  ASSERT_NE(instead, nullptr);
  EXPECT_EQ(instead->NativePath(), tree.PathOf("cache/quillmere"));
  ASSERT_EQ(lstat(instead->NativePath().c_str(), &status), 0);
  EXPECT_TRUE(S_ISDIR(status.st_mode));
  EXPECT_EQ(status.st_mode & 0777, 0700u);

  ASSERT_TRUE(instead->Delete());
  tree.MakeLink("cache/quillmere", tree.PathOf("elsewhere"));
  // With links at both places, Temporary gives null rather than any folder.
  EXPECT_EQ(SpecialFolder::Temporary(), nullptr);
}

TEST(SpecialFolder, WithoutARuntimeFolderTheTemporaryFolderLiesInTheUsersCache) {
  TemporaryTree tree;
  // Empty runtime and cache settings are expected to act as unset, which gives $HOME/.cache.
  ScopedEnvironment runtime("XDG_RUNTIME_DIR", "");
  ScopedEnvironment home("HOME", tree.PathOf("home"));
  ScopedEnvironment cache("XDG_CACHE_HOME", "");
  const auto temporary = SpecialFolder::Temporary();
  ASSERT_NE(temporary, nullptr);
  EXPECT_EQ(temporary->NativePath(), tree.PathOf("home/.cache/quillmere"));

  // A runtime folder whose "quillmere" someone else owns is passed over.
  if (geteuid() != 0) GTEST_SKIP() << "handing a folder to another user needs root";
  // foreign is made private and then its subfolder is handed to another uid with chown. Only root
  // may do that, hence the skip above.
  tree.MakeFolder("foreign/quillmere");
  ASSERT_EQ(chmod(tree.PathOf("foreign").c_str(), 0700), 0);
  ASSERT_EQ(chown(tree.PathOf("foreign/quillmere").c_str(), 65534, 65534), 0);
  ScopedEnvironment foreign("XDG_RUNTIME_DIR", tree.PathOf("foreign"));
  EXPECT_EQ(SpecialFolder::Temporary()->NativePath(), tree.PathOf("home/.cache/quillmere"));
}

// The first volume must be the root. Each listed one that exists as a folder must report IsVolume.
TEST(SpecialFolder, VolumesBeginWithTheBootVolumeAndAreMountPoints) {
  const auto volumes = SpecialFolder::Volumes();
  ASSERT_FALSE(volumes.empty());
  EXPECT_EQ(volumes.front()->NativePath(), "/");
  for (const auto& volume : volumes) {
    if (volume->Exists() && volume->Directory()) {
      EXPECT_TRUE(volume->IsVolume()) << volume->NativePath();
    }
  }
}

TEST(SpecialFolder, ApplicationFolderHoldsTheRunningProgram) {
  const auto folder = SpecialFolder::ApplicationFolder();
  ASSERT_NE(folder, nullptr);
  EXPECT_TRUE(folder->Directory());
  // The running test program is expected to be named platform_files_tests in that folder.
  EXPECT_TRUE(folder->Child("platform_files_tests")->Exists());
}

}  // namespace
}  // namespace Platform
