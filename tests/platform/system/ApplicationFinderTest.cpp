// Finding the browsers and editors offered as creators, in fake
// application folders: data folders for desktop entries and a PATH.
#include "platform/system/ApplicationFinder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "TemporaryTree.h"

namespace Platform {
namespace {

using TestSupport::ScopedEnvironment;
using TestSupport::TemporaryTree;

class ApplicationFinder : public ::testing::Test {
 protected:
  // XDG_DATA_DIRS lists usr/local/share before usr/share, so an entry in the first shadows one of
  // the same id in the second, as the seamonkey case expects.
  ApplicationFinder()
      : userData_("XDG_DATA_HOME", tree_.PathOf("home/.local/share")),
        systemData_("XDG_DATA_DIRS", tree_.PathOf("usr/local/share") + ":" + tree_.PathOf("usr/share")),
        path_("PATH", tree_.PathOf("bin")) {
    // Creates bin so PATH names a real folder even in tests that install no program there.
    tree_.MakeFolder("bin");
  }

  void InstallDesktopEntry(const std::string& dataFolder, const std::string& id, const std::string& keys = "") {
    // Each entry ends with a desktop action group that carries Hidden=true; since these entries
    // are still found, a Hidden key in an action group must not hide the application itself.
    tree_.MakeFile(dataFolder + "/applications/" + id, "[Desktop Entry]\nType=Application\nName=App\n" + keys +
                                                           "Exec=app %U\n\n[Desktop Action new]\nHidden=true\n");
  }

  // A program that would leave a mark if anything ran it.
  void InstallProgram(const std::string& relative, mode_t mode = 0755) {
    // The script only touches the file "ran" in the tree, so the file's absence shows that no
    // lookup executed it.
    tree_.MakeFile(relative, "#!/bin/sh\ntouch " + tree_.PathOf("ran") + "\n");
    // Mode 0755 makes the script executable; tests pass 0644 to get a plain file that PATH lookup
    // must ignore.
    chmod(tree_.PathOf(relative).c_str(), mode);
  }

  FolderItemPtr Find(const std::string& creator, const std::string& name) {
    // The bundle identifier argument stays empty here; the direct call below shows that an
    // identifier alone finds nothing.
    return LaunchServicesFindApplicationForInfoMBS(creator, "", name);
  }

  std::string Found(const std::string& creator, const std::string& name) {
    const FolderItemPtr found = Find(creator, name);
    // Turns a null answer into an empty string, so a failed EXPECT_EQ prints a comparison instead
    // of dereferencing null.
    return found ? found->NativePath() : "";
  }

  // Declared before the ScopedEnvironment members because their initializers call tree_.PathOf,
  // and members are constructed in declaration order.
  TemporaryTree tree_;
  ScopedEnvironment userData_, systemData_, path_;
};

// The lookups the Preferences window makes for its creator popup.
const struct {
  // Four-byte creator codes, compared byte for byte, so "mozb" does not match "MOZB".
  const char* creator;
  const char* name;
} kPopupRows[] = {
    {"sfri", ""},
    {"MOZB", "Firefox.app"},
    {"rimZ", "Google Chrome.app"},
    {"MSIE", ""},
    {"MOZZ", "Netscape.app"},
    {"OPRA", ""},
    {"iCAB", ""},
    {"OWEB", ""},
    {"MOZC", ""},
    {"MOZZ", "SeaMonkey.app"},
    {"MOZB", "Flock.app"},
    {"ShiR", ""},
    {"MOZZ", "Mozilla.app"},
    {"SnBr", ""},
    {"MOZB", "Navigator.app"},
    {"R*ch", ""},
    {"!Rch", ""},
};

TEST_F(ApplicationFinder, NothingInstalledIsFoundForNoRow) {
  // With nothing installed, every row must answer null; the row is streamed so that a failure
  // names it.
  for (const auto& row : kPopupRows) EXPECT_EQ(Find(row.creator, row.name), nullptr) << row.creator << row.name;
}

TEST_F(ApplicationFinder, EachRowLooksForItsOwnApplication) {
  InstallDesktopEntry("usr/share", "org.gnome.Epiphany.desktop");
  InstallDesktopEntry("home/.local/share", "firefox-esr.desktop");
  InstallProgram("bin/bluefish");

  // Row numbers start at 1: row 1 (sfri) finds Epiphany, row 2 (MOZB, Firefox.app) finds
  // firefox-esr, and row 16 (R*ch) finds bluefish on PATH.
  std::vector<int> rows;
  for (int i = 0; i < static_cast<int>(std::size(kPopupRows)); ++i)
    if (Find(kPopupRows[i].creator, kPopupRows[i].name)) rows.push_back(i + 1);
  // Firefox answers only for its own name, not for Flock or Navigator,
  // which share its creator code.
  EXPECT_EQ(rows, (std::vector<int>{1, 2, 16}));

  EXPECT_EQ(Found("sfri", ""), tree_.PathOf("usr/share/applications/org.gnome.Epiphany.desktop"));
  EXPECT_EQ(Found("MOZB", "firefox.APP"), tree_.PathOf("home/.local/share/applications/firefox-esr.desktop"))
      << "application file names match ignoring case";
  EXPECT_EQ(Found("R*ch", ""), tree_.PathOf("bin/bluefish"));
  EXPECT_EQ(Found("", "BBEdit.app"), tree_.PathOf("bin/bluefish")) << "a name alone is enough";
  EXPECT_FALSE(std::filesystem::exists(tree_.PathOf("ran"))) << "finding an application never runs it";
}

TEST_F(ApplicationFinder, AnswersNothingForAQuestionItCannotAnswer) {
  InstallProgram("bin/firefox");
  EXPECT_EQ(Found("MOZB", "Firefox.app"), tree_.PathOf("bin/firefox"));
  EXPECT_EQ(Find("mozb", "Firefox.app"), nullptr) << "creator codes are matched byte for byte";
  EXPECT_EQ(Find("", ""), nullptr);
  EXPECT_EQ(LaunchServicesFindApplicationForInfoMBS("MOZB", "org.mozilla.firefox", ""), nullptr);
  EXPECT_EQ(Find("????", ""), nullptr);
}

TEST_F(ApplicationFinder, TheDesktopsChoiceOfEntryDecides) {
  // The user's entry comes first and can remove an application the system
  // installed, or name a program that is not there.
  InstallDesktopEntry("usr/share", "opera.desktop");
  // The user's entry has the same id as the system one and Hidden=true, so it removes the
  // application instead of adding a second one.
  InstallDesktopEntry("home/.local/share", "opera.desktop", "Hidden=true\n");
  EXPECT_EQ(Find("OPRA", ""), nullptr);

  InstallDesktopEntry("usr/local/share", "seamonkey.desktop", "TryExec=seamonkey\n");
  InstallDesktopEntry("usr/share", "seamonkey.desktop");
  EXPECT_EQ(Find("MOZZ", "SeaMonkey.app"), nullptr) << "TryExec names no installed program";
  InstallProgram("bin/seamonkey");
  // Once the TryExec program exists, the usr/local/share copy wins over the usr/share one, because
  // XDG_DATA_DIRS lists it first.
  EXPECT_EQ(Found("MOZZ", "SeaMonkey.app"), tree_.PathOf("usr/local/share/applications/seamonkey.desktop"));

  // TryExec may also give an absolute path, which must name an existing program for the entry to
  // count.
  InstallDesktopEntry("usr/share", "microsoft-edge.desktop", "TryExec=" + tree_.PathOf("opt/edge/msedge") + "\n");
  EXPECT_EQ(Find("MSIE", ""), nullptr);
  InstallProgram("opt/edge/msedge");
  EXPECT_NE(Find("MSIE", ""), nullptr);

  tree_.MakeFile("usr/share/applications/org.gnome.TextEditor.desktop", "[Desktop Entry]\nType=Link\nURL=x\n");
  EXPECT_EQ(Find("!Rch", ""), nullptr) << "a link entry is no application";
}

TEST_F(ApplicationFinder, OnlyExecutableFilesInAbsoluteFoldersOfPathCount) {
  InstallProgram("bin/google-chrome", 0644);
  tree_.MakeFolder("bin/chromium");
  EXPECT_EQ(Find("rimZ", "Google Chrome.app"), nullptr) << "not executable, or a folder";

  // A relative or empty PATH entry means the current folder, which could
  // be anyone's.
  InstallProgram("work/geany");
  const std::filesystem::path saved = std::filesystem::current_path();
  std::filesystem::current_path(tree_.PathOf("work"));
  {
    // ".::bin" starts with a relative entry and an empty one; geany sits in the current folder,
    // work, and must still not be found through them.
    ScopedEnvironment relativePath("PATH", ".::" + tree_.PathOf("bin"));
    EXPECT_EQ(Find("R*ch", ""), nullptr);
  }
  // Puts the working folder back so later tests do not run inside the temporary tree.
  std::filesystem::current_path(saved);

  InstallProgram("bin/chromium-browser");
  // A program under another name (chromium-browser) answers the Chrome row once it is an
  // executable file.
  EXPECT_EQ(Found("rimZ", "Google Chrome.app"), tree_.PathOf("bin/chromium-browser"));
}

}  // namespace
}  // namespace Platform
