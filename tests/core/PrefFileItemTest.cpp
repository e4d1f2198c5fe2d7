// The preferences store, byte for byte: how sections and keys are found
// and written in the text, and what the file holds on disk.
#include "FileSizeLimit.h"
#include "TestFiles.h"
#include "core/GlobalThings.h"
#include "core/PrefFileItem.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <filesystem>

using TestSupport::CRLines;

namespace {

using TestSupport::FileSizeLimit;

// Each test runs against a preferences file inside a temporary folder: XDG_CONFIG_HOME is pointed
// there, and prefsPath is where the store reads and writes, as the file checks below show.
class PrefStore : public ::testing::Test {
 protected:
  void SetUp() override {
    // The store ends the lines it writes with this; CRLines turns the \n of the expected texts
    // into the same CR.
    GlobalThings::brk = "\r";
    ASSERT_TRUE(folder.isValid());
    configHome = folder.path().toStdString() + "/config";
    // The 1 overwrites any value set by the environment or a previous test.
    setenv("XDG_CONFIG_HOME", configHome.c_str(), 1);
  }
  // Unset so the variable does not outlive the temporary folder.
  void TearDown() override { unsetenv("XDG_CONFIG_HOME"); }

  std::string prefsPath() const { return configHome + "/Quillmere Preferences"; }
  std::string fileBytes() const { return TestSupport::ReadFile(prefsPath()); }
  void writeFile(const std::string& bytes) const {
    // The config folder may not exist yet; the error when it already does is ignored.
    mkdir(configHome.c_str(), 0700);
    TestSupport::WriteFile(prefsPath(), bytes);
  }

  QTemporaryDir folder;
  std::string configHome;
};

struct ReadCase {
  const char* name;
  std::string text, section, key, expected;
};

// Section names match whole, ignoring case, after trimming; keys are matched as given; a value
// runs to its line end even past = or [; only a header on a new line ends a section; anything not
// found reads as empty.
TEST_F(PrefStore, ReadsTheFirstMatchingProbeOfTheSection) {
  // Each header is preceded by a line holding one space, and [Empty] ends the text without a line
  // end.
  const std::string file = CRLines(
      "This file has been created by Quillmere from Velmorra Software.\n"
      " \n[Dialog Preferences]\nWindowHelpTags=false\nHelpTags=true\n"
      " \n[JPEG Image Quality]\nValue=40\n"
      " \n[JPEG Image Quality Index]\nValue=85\nPath=a=b\nname =spaced\n"
      " \n[Links]\nPage=x[1].html\nAfter=kept\n"
      " \n[Empty]");
  // The probe "HelpTags" is found inside "WindowHelpTags=false" before its own line, so the read
  // answers false: key text is matched within the section, not from a line start.
  const ReadCase cases[] = {
      {"probe inside a longer key answers first", file, "Dialog Preferences", "HelpTags", "false"},
      {"prefix section name never matches the longer", file, "JPEG Image Quality", "Value", "40"},
      {"longer section", file, "JPEG Image Quality Index", "Value", "85"},
      {"letter case ignored", file, "jpeg image quality index", "VALUE", "85"},
      {"section name trimmed", file, "  Links ", "Page", "x[1].html"},
      {"key not trimmed", file, "JPEG Image Quality Index", "name ", "spaced"},
      {"key without the blank is another key", file, "JPEG Image Quality Index", "name", ""},
      {"equals sign inside the value", file, "JPEG Image Quality Index", "Path", "a=b"},
      {"a [ inside a value does not end the section", file, "Links", "After", "kept"},
      {"keys of the next section are not seen", file, "Dialog Preferences", "Value", ""},
      {"missing section", file, "Nowhere", "Value", ""},
      {"header at the very end has an empty body", file, "Empty", "Value", ""},
      {"a header after LF, as an editor elsewhere writes it", "head\n[Edited]\nk=v\r", "Edited", "k", "v"},
  };
  // Each case uses a fresh store whose text is set directly, so no file is touched.
  for (const ReadCase& c : cases) {
    PrefFileItem store;
    store.PrefText = c.text;
    EXPECT_EQ(store.readItem(c.section, c.key), c.expected) << c.name;
  }
}

struct WriteCase {
  const char* name;
  std::string before, section, key, value, after;
};

TEST_F(PrefStore, WritesOnlyTheValueOrAppendsWhereTheSectionEnds) {
  // New sections go at the end as a one-space line, the header and the key; a new key in an
  // earlier section goes just before the next header, so after that section's trailing one-space
  // line, as the third case shows.
  const WriteCase cases[] = {
      {"new section into an empty store", "", "General Preferences", "WindowTop", "40",
       CRLines(" \n[General Preferences]\nWindowTop=40\n")},
      {"new section after the others", CRLines("head\n \n[A]\nx=1\n"), "B", "y", "2",
       CRLines("head\n \n[A]\nx=1\n \n[B]\ny=2\n")},
      {"new key in a section that is not the last goes before the next header", CRLines(" \n[A]\nx=1\n \n[B]\ny=2\n"),
       "A", "z", "3", CRLines(" \n[A]\nx=1\n \nz=3\n[B]\ny=2\n")},
      {"replacing keeps the stored key's letter case", CRLines(" \n[A]\nWindowTop=1\nz=2\n"), "a", "windowtop", "99",
       CRLines(" \n[A]\nWindowTop=99\nz=2\n")},
      {"replacing an empty value", CRLines(" \n[A]\nx=\n"), "A", "x", "filled", CRLines(" \n[A]\nx=filled\n")},
      {"a [ in a value stays inside its section", CRLines(" \n[A]\np=/web/[old]/\n \n[B]\n"), "A", "q", "1",
       CRLines(" \n[A]\np=/web/[old]/\n \nq=1\n[B]\n")},
      {"header at the very end gets its line end", CRLines(" \n[A]"), "A", "x", "1", CRLines(" \n[A]\nx=1\n")},
      {"key without a line end is replaced to the end", " \r[A]\rx=1", "A", "x", "2", CRLines(" \n[A]\nx=2\n")},
      // A file edited elsewhere may end without a line end: what is added
      // after it starts a line of its own instead of running on from it.
      {"new key after a last line without its line end", " \r[A]\rx=1", "A", "y", "2", CRLines(" \n[A]\nx=1\ny=2\n")},
      {"new section after a last line without its line end", " \r[A]\rx=1", "B", "y", "2",
       CRLines(" \n[A]\nx=1\n \n[B]\ny=2\n")},
  };
  for (const WriteCase& c : cases) {
    PrefFileItem store;
    store.PrefText = c.before;
    store.writeItemString(c.section, c.key, c.value);
    EXPECT_EQ(store.PrefText, c.after) << c.name;
    // Reading back each written value checks that write and read agree on where the key lies.
    EXPECT_EQ(store.readItem(c.section, c.key), c.value) << c.name;
  }
}

TEST_F(PrefStore, BooleansAreTrueAndFalse) {
  PrefFileItem store;
  // The first write to an empty store creates the section; booleans are stored as the words true
  // and false.
  store.writeItemBoolean("Finishing", "Beep", true);
  store.writeItemBoolean("Finishing", "Quit", false);
  EXPECT_EQ(store.PrefText, CRLines(" \n[Finishing]\nBeep=true\nQuit=false\n"));
}

// A value holding a line end would start a line of its own, which a later
// read takes for another key: "site" CR "Optimizer Output Path=/home/u"
// would make the folder that a reset trashes read "/home/u".
TEST_F(PrefStore, RefusesAValueHoldingALineEnd) {
  // Both the existing key and a new section are tried with each line end.
  const std::string before =
      CRLines(" \n[General Preferences]\nCurrent Web Folder Name=old\nOptimizer Output Path=/out/\n");
  for (const char* lineEnd : {"\r", "\n", "\r\n"}) {
    PrefFileItem store;
    store.PrefText = before;
    const std::string forged = std::string("site") + lineEnd + "Optimizer Output Path=/home/u";
    // A refused write returns false and leaves the text unchanged, so the output path still reads
    // /out/.
    EXPECT_FALSE(store.writeItemString("General Preferences", "Current Web Folder Name", forged));
    EXPECT_FALSE(store.writeItemString("Other", "Key", forged));
    EXPECT_EQ(store.PrefText, before);
    EXPECT_EQ(store.readItem("General Preferences", "Optimizer Output Path"), "/out/");
  }
  PrefFileItem store;
  // A value without a line end is accepted, and writeItemBoolean reports the same way.
  EXPECT_TRUE(store.writeItemString("A", "x", "plain"));
  EXPECT_TRUE(store.writeItemBoolean("A", "y", true));
}

// Files edited elsewhere, by an editor that ends lines in LF or CR LF:
// every value reads whole, and rewriting one key keeps the rest of its
// section and the file's own line ends.
TEST_F(PrefStore, ReadsAndRewritesFilesWithOtherLineEnds) {
  // On reading, LF, CR LF and a lone CR all end a line; a rewrite changes only the value and keeps
  // each line's own ending.
  const struct {
    const char* name;
    std::string onDisk, afterWrite;
  } cases[] = {
      {"LF", " \n[General Preferences]\nOptimizer Output Path=/out/\nWindowLeft=10\nWindowTop=20\n",
       " \n[General Preferences]\nOptimizer Output Path=/out/\nWindowLeft=99\nWindowTop=20\n"},
      {"CR LF", " \r\n[General Preferences]\r\nOptimizer Output Path=/out/\r\nWindowLeft=10\r\nWindowTop=20\r\n",
       " \r\n[General Preferences]\r\nOptimizer Output Path=/out/\r\nWindowLeft=99\r\nWindowTop=20\r\n"},
      {"mixed", " \r[General Preferences]\nOptimizer Output Path=/out/\r\nWindowLeft=10\rWindowTop=20\n",
       " \r[General Preferences]\nOptimizer Output Path=/out/\r\nWindowLeft=99\rWindowTop=20\n"},
      {"LF without a last line end",
       " \n[General Preferences]\nOptimizer Output Path=/out/\nWindowTop=20\nWindowLeft=10",
       " \n[General Preferences]\nOptimizer Output Path=/out/\nWindowTop=20\nWindowLeft=99\r"},
  };
  // When the key's line has no line end, the rewritten line gets the store's CR, as the last case
  // shows.
  for (const auto& c : cases) {
    writeFile(c.onDisk);
    PrefFileItem store;
    ASSERT_TRUE(store.getText("Quillmere Preferences")) << c.name;
    EXPECT_EQ(store.readItem("General Preferences", "Optimizer Output Path"), "/out/") << c.name;
    EXPECT_EQ(store.readItem("General Preferences", "WindowLeft"), "10") << c.name;
    EXPECT_EQ(store.readItem("General Preferences", "WindowTop"), "20") << c.name;

    ASSERT_TRUE(store.writeItemString("General Preferences", "WindowLeft", "99")) << c.name;
    EXPECT_EQ(store.PrefText, c.afterWrite) << c.name;
    // A key added to a section written with other line ends must still read back and leave its
    // neighbours readable.
    store.writeItemString("General Preferences", "WindowHeight", "300");
    EXPECT_EQ(store.readItem("General Preferences", "WindowHeight"), "300") << c.name;
    EXPECT_EQ(store.readItem("General Preferences", "WindowTop"), "20") << c.name;
    EXPECT_EQ(store.readItem("General Preferences", "Optimizer Output Path"), "/out/") << c.name;
  }
}

TEST_F(PrefStore, AMissingFileIsCreatedWithItsHeaderLine) {
  PrefFileItem store;
  // No file: getText returns false without calling it unreadable, puts the header line in PrefText
  // and writes it to disk at once.
  EXPECT_FALSE(store.getText("Quillmere Preferences"));
  EXPECT_FALSE(store.unreadableFile());
  const std::string header = "This file has been created by Quillmere from Velmorra Software.\r";
  EXPECT_EQ(store.PrefText, header);
  // On disk every save adds one CR after PrefText, which loading removes again.
  EXPECT_EQ(fileBytes(), header + "\r");

  store.putText();
  // Saving the unchanged text writes the same bytes.
  EXPECT_EQ(fileBytes(), header + "\r");
}

TEST_F(PrefStore, PutTextThenGetTextGivesTheSameText) {
  PrefFileItem store;
  store.getText("Quillmere Preferences");
  store.writeItemString("General Preferences", "Current Web Folder Path", "/home/me/site/");
  store.writeItemBoolean("Starting Up", "Check for updates", true);
  store.putText();
  // The file ends in two CRs, the last line's own and the one putText adds; with brk a CR, no LF
  // appears.
  EXPECT_EQ(fileBytes(), store.PrefText + "\r");
  EXPECT_EQ(fileBytes().substr(fileBytes().size() - 2), "\r\r");
  EXPECT_EQ(fileBytes().find('\n'), std::string::npos);

  PrefFileItem reloaded;
  EXPECT_TRUE(reloaded.getText("Quillmere Preferences"));
  // Loading drops the added CR, so the text comes back unchanged.
  EXPECT_EQ(reloaded.PrefText, store.PrefText);
  EXPECT_EQ(reloaded.readItem("General Preferences", "Current Web Folder Path"), "/home/me/site/");
}

TEST_F(PrefStore, LoadingDropsTheLastCharacterOnlyWhenItIsACarriageReturn) {
  const struct {
    const char* name;
    std::string onDisk, loaded;
  } cases[] = {
      {"written by the store", CRLines("a\n \n[S]\nk=v\n\n"), CRLines("a\n \n[S]\nk=v\n")},
      {"edited elsewhere, no final line end", CRLines("a\n \n[S]\nk=v"), CRLines("a\n \n[S]\nk=v")},
      {"empty file", "", ""},
      {"one carriage return", "\r", ""},
  };
  // Only a final CR is dropped: a file without a final line end loads whole, and a file of one CR
  // loads empty.
  for (const auto& c : cases) {
    writeFile(c.onDisk);
    PrefFileItem store;
    EXPECT_TRUE(store.getText("Quillmere Preferences")) << c.name;
    EXPECT_EQ(store.PrefText, c.loaded) << c.name;
  }
}

TEST_F(PrefStore, AFolderInTheFilesPlaceCountsAsUnreadable) {
  // A folder at the file's path makes getText fail and flags the file unreadable; putText then
  // leaves the folder in place.
  mkdir(configHome.c_str(), 0700);
  mkdir(prefsPath().c_str(), 0700);
  PrefFileItem store;
  EXPECT_FALSE(store.getText("Quillmere Preferences"));
  EXPECT_TRUE(store.unreadableFile());
  store.putText();
  struct stat status {};
  ASSERT_EQ(stat(prefsPath().c_str(), &status), 0);
  EXPECT_TRUE(S_ISDIR(status.st_mode));
}

TEST_F(PrefStore, AFailedSaveLeavesTheOldFileIntact) {
  writeFile(CRLines(" \n[S]\nk=old\n\n"));
  PrefFileItem store;
  ASSERT_TRUE(store.getText("Quillmere Preferences"));
  // The new text is longer than the 8 bytes the limit lets a file grow to, so writing it fails.
  store.writeItemString("S", "k", "a value too long for the disk");
  {
    // A file-size limit makes the write fail part-way, as a full disk would.
    FileSizeLimit limit(8);
    store.putText();
  }
  // The old bytes survive the failed save, and the config folder's first entry is still the
  // preferences file by that name.
  EXPECT_EQ(fileBytes(), CRLines(" \n[S]\nk=old\n\n"));
  EXPECT_EQ(std::filesystem::directory_iterator(configHome)->path().filename(), "Quillmere Preferences");
}

TEST_F(PrefStore, ALinkedFileIsWrittenThroughItsLink) {
  mkdir(configHome.c_str(), 0700);
  const std::string elsewhere = folder.path().toStdString() + "/dotfiles/Quillmere Preferences";
  std::filesystem::create_directories(folder.path().toStdString() + "/dotfiles");
  TestSupport::WriteFile(elsewhere, CRLines(" \n[S]\nk=old\n\n"));
  // The preferences path is a symbolic link to a file in another folder.
  std::filesystem::create_symlink(elsewhere, prefsPath());

  PrefFileItem store;
  ASSERT_TRUE(store.getText("Quillmere Preferences"));
  EXPECT_FALSE(store.readOnlyFile());
  store.writeItemString("S", "k", "new");
  EXPECT_TRUE(store.putText());
  // Saving keeps the link in place and writes the new text into the file it points to.
  EXPECT_TRUE(std::filesystem::is_symlink(prefsPath()));
  EXPECT_EQ(TestSupport::ReadFile(elsewhere), CRLines(" \n[S]\nk=new\n\n"));
}

TEST_F(PrefStore, AReadOnlyFileIsLeftAloneAndSaidOnce) {
  const std::string kept = CRLines(" \n[S]\nk=old\n\n");
  const struct {
    const char* name;
    bool lockedBeforeLoading;
  } cases[] = {{"read-only when loaded", true}, {"made read-only later", false}};
  for (const auto& c : cases) {
    writeFile(kept);
    // Locked before loading, the store knows at once; otherwise it learns only when saving.
    chmod(prefsPath().c_str(), c.lockedBeforeLoading ? 0444 : 0644);
    PrefFileItem store;
    ASSERT_TRUE(store.getText("Quillmere Preferences")) << c.name;
    EXPECT_EQ(store.readOnlyFile(), c.lockedBeforeLoading) << c.name;
    // Both cases lock the file before the save.
    chmod(prefsPath().c_str(), 0444);
    store.writeItemString("S", "k", "new");
    // Known at loading, it is no failure; found at saving, the first save
    // fails so that the caller says it, and later ones are quiet.
    EXPECT_EQ(store.putText(), c.lockedBeforeLoading) << c.name;
    EXPECT_TRUE(store.readOnlyFile()) << c.name;
    // Once the file is known to be read-only, further saves return true without writing, and the
    // file keeps its old bytes.
    EXPECT_TRUE(store.putText()) << c.name;
    EXPECT_EQ(fileBytes(), kept) << c.name;
    // Unlocked again so the next case's writeFile can replace the file.
    chmod(prefsPath().c_str(), 0644);
  }
}

}  // namespace
