// Whether a run takes a file: the name rules, the extension list and each
// Smart Handling mode, with the output copy in the duplicate web folder
// equal, older, newer, missing or in a missing folder, or a copy of the
// source that no run has optimized yet.
#include "RunFixture.h"
#include "core/UnoptimizedCopy.h"
#include "run/FileTest.h"

#include <chrono>
#include <string>

namespace {

using namespace std::chrono_literals;

// Picks which one of the four date/size radio buttons is on. None leaves all four off.
enum class Mode { DateTime, Today, Since, FileSize, None };
// Sets how the output copy of the page is made. SameSecond, SecondOlder and SecondNewer differ by
// whole seconds. Missing makes the duplicate folder but no copy. NoFolder makes neither.
// Unoptimized is a same-second copy carrying the unoptimized mark.
enum class Copy { SameSecond, SecondOlder, SecondNewer, Missing, NoFolder, Unoptimized };

// Defaults describe the plain case: DateTime mode, Smart Handling off, notOptimize on, a copy in
// the same second, and the file expected to be taken. Each table row overrides only the fields
// where it differs.
struct FileCase {
  const char* label = "";
  std::string name;
  Mode mode = Mode::DateTime;
  bool smartHandling = false;
  bool selectAFile = false;
  bool dupSmartHandling = false;
  bool notOptimize = true;
  Copy copy = Copy::SameSecond;
  // The half second here differs from the copy's .100, so the same-second cases prove the
  // comparison ignores fractions of a second.
  Platform::FileTime modified = LocalTime(2024, 3, 15, 10, 0, 0, 500);
  bool taken = true;
};

// Judge keeps a running case number, so each FileCase gets its own folder below the web folder.
class FileTest : public RunFixture {
 protected:
  // All four buttons are cleared first, so Mode::None really leaves every mode off rather than
  // keeping the previous case's choice.
  void SetMode(Mode mode) {
    for (Platform::RadioButton* button : {&prefs->DateTime, &prefs->DateToday, &prefs->DateDefined, &prefs->FileSize})
      button->SetValue(false);
    if (mode == Mode::DateTime) prefs->DateTime.SetValue(true);
    if (mode == Mode::Today) prefs->DateToday.SetValue(true);
    if (mode == Mode::Since) prefs->DateDefined.SetValue(true);
    if (mode == Mode::FileSize) prefs->FileSize.SetValue(true);
  }

  // Builds the page and its copy, sets the mode, the Smart Handling box, the single-file box and
  // the two globals, then returns FileOK for the page. Every setting is written on each call, so
  // nothing carries over from the previous case.
  bool Judge(const FileCase& c) {
    // Each case in a folder of its own, so that no copy or folder of an
    // earlier case is found.
    const std::string folder = "news" + std::to_string(++cases);
    // cases is incremented before use, so the first case's page is news1/<name> below the web
    // folder.
    const std::string page = Web(folder + "/" + c.name);
    tree.MakeFile(page, "<p>");
    tree.Item(page)->SetModificationDate(c.modified);
    // NoFolder skips both the folder and the copy. Missing makes the folder only. Every other
    // value also makes the copy.
    if (c.copy != Copy::NoFolder) tree.MakeFolder(Duplicate(folder));
    if (c.copy != Copy::NoFolder && c.copy != Copy::Missing) {
      const std::string copy = Duplicate(folder + "/" + c.name);
      tree.MakeFile(copy, "<p>");
      // The copy's fraction of a second differs from the file's.
      const auto second = std::chrono::floor<std::chrono::seconds>(c.modified) + 100ms;
      tree.Item(copy)->SetModificationDate(c.copy == Copy::SecondOlder   ? second - 1s
                                           : c.copy == Copy::SecondNewer ? second + 1s
                                                                         : second);
      // Only the mark distinguishes this copy from a SameSecond one. Unoptimized cases are
      // therefore taken where the same-second cases are refused, unless the extension is not
      // listed.
      if (c.copy == Copy::Unoptimized) UnoptimizedCopy::Mark(*tree.Item(copy));
    }
    SetMode(c.mode);
    // Choosing the Since mode sets the date from the Preferences' date
    // controls; the cases stand on 15 March 2024.
    GlobalThings::DateCheck = 20240315;
    main->SmartHandlingOn.SetValue(c.smartHandling);
    main->SelectAFile.SetValue(c.selectAFile);
    GlobalThings::isDupSmartHandling = c.dupSmartHandling;
    GlobalThings::notOptimize_Files = c.notOptimize;
    // The judgement is made on the page in the web folder. Its copy only takes part through
    // FileOK's own lookup.
    return OptimizeModule::FileOK(tree.Item(page));
  }

  int cases = 0;
};

// The first block covers name rules and extensions under default settings. The later blocks vary
// one thing at a time: the mode, the copy, Smart Handling, the synchroniser's run or a single
// chosen file.
TEST_F(FileTest, NameRulesExtensionsAndModes) {
  // One millisecond after midnight on 15 March, the first moment of the day stored in DateCheck.
  // The other time, 23:59 on the 14th, falls just before that day.
  const Platform::FileTime march15 = LocalTime(2024, 3, 15, 0, 0, 0, 1);
  const Platform::FileTime march14Late = LocalTime(2024, 3, 14, 23, 59, 0);
  const FileCase cases[] = {
      {.label = "a special JPEG passes", .name = "_banner.jpg"},
      {.label = "a special page is refused", .name = "_banner.html", .taken = false},
      {.label = "a name beginning with - is refused", .name = "-banner.jpg", .taken = false},
      {.label = "special names pass while allowed", .name = "_banner.html", .notOptimize = false},
      {.label = "- names pass while allowed", .name = "-banner.jpg", .notOptimize = false},
      {.label = "a hidden file is refused", .name = ".hidden.html", .taken = false},
      {.label = "extensions ignore case", .name = "INDEX.HTM"},
      {.label = ".json holds .js", .name = "data.json"},
      {.label = "the key is the last two fields", .name = "page.html.bak", .taken = false},
      {.label = "a name without a dot", .name = "htmlnotes"},
      {.label = "a name without a listed extension", .name = "README", .taken = false},

      {.label = "file size, copy there", .name = "p.html", .mode = Mode::FileSize, .smartHandling = true},
      {.label = "file size, copy's folder missing",
       .name = "p.html",
       .mode = Mode::FileSize,
       .smartHandling = true,
       .copy = Copy::NoFolder,
       .taken = false},
      {.label = "file size without Smart Handling", .name = "p.html", .mode = Mode::FileSize, .copy = Copy::NoFolder},

      {.label = "date + time, same second", .name = "p.html", .smartHandling = true, .taken = false},
      {.label = "date + time, copy older", .name = "p.html", .smartHandling = true, .copy = Copy::SecondOlder},
      {.label = "date + time, copy newer", .name = "p.html", .smartHandling = true, .copy = Copy::SecondNewer},
      {.label = "date + time, copy missing", .name = "p.html", .smartHandling = true, .copy = Copy::Missing},
      {.label = "date + time, unoptimized copy of the same second",
       .name = "p.html",
       .smartHandling = true,
       .copy = Copy::Unoptimized},
      {.label = "date + time, unoptimized copy of an unlisted extension",
       .name = "p.txt",
       .smartHandling = true,
       .copy = Copy::Unoptimized,
       .taken = false},
      {.label = "synchroniser's run, unoptimized copy",
       .name = "p.html",
       .dupSmartHandling = true,
       .copy = Copy::Unoptimized},
      {.label = "file size, unoptimized copy",
       .name = "p.html",
       .mode = Mode::FileSize,
       .smartHandling = true,
       .copy = Copy::Unoptimized},
      {.label = "today, an old file with an unoptimized copy",
       .name = "p.html",
       .mode = Mode::Today,
       .smartHandling = true,
       .copy = Copy::Unoptimized},
      {.label = "since, the evening before, unoptimized copy",
       .name = "p.html",
       .mode = Mode::Since,
       .smartHandling = true,
       .copy = Copy::Unoptimized,
       .modified = march14Late},
      {.label = "date + time, folder missing",
       .name = "p.html",
       .smartHandling = true,
       .copy = Copy::NoFolder,
       .taken = false},
      {.label = "date + time, an unlisted extension",
       .name = "p.txt",
       .smartHandling = true,
       .copy = Copy::SecondNewer,
       .taken = false},
      {.label = "date + time without Smart Handling", .name = "p.html", .copy = Copy::Missing},
      {.label = "synchroniser's run, same second", .name = "p.html", .dupSmartHandling = true, .taken = false},
      {.label = "synchroniser's run, copy newer",
       .name = "p.html",
       .dupSmartHandling = true,
       .copy = Copy::SecondNewer},
      {.label = "synchroniser's run, folder missing",
       .name = "p.html",
       .dupSmartHandling = true,
       .copy = Copy::NoFolder,
       .taken = false},

      {.label = "one chosen file, folder missing",
       .name = "p.html",
       .smartHandling = true,
       .selectAFile = true,
       .copy = Copy::NoFolder},
      {.label = "one chosen file, an old date",
       .name = "p.html",
       .mode = Mode::Today,
       .smartHandling = true,
       .selectAFile = true,
       .copy = Copy::NoFolder},

      {.label = "since, that day", .name = "p.html", .mode = Mode::Since, .smartHandling = true, .modified = march15},
      {.label = "since, the evening before",
       .name = "p.html",
       .mode = Mode::Since,
       .smartHandling = true,
       .modified = march14Late,
       .taken = false},
      {.label = "since without Smart Handling", .name = "p.html", .mode = Mode::Since, .modified = march14Late},
      {.label = "since ignores the synchroniser's run",
       .name = "p.html",
       .mode = Mode::Since,
       .dupSmartHandling = true,
       .modified = march14Late},
      {.label = "today, an old file", .name = "p.html", .mode = Mode::Today, .smartHandling = true, .taken = false},
      {.label = "today without Smart Handling", .name = "p.html", .mode = Mode::Today},

      {.label = "no mode on", .name = "p.html", .mode = Mode::None, .taken = false},
  };
  // SCOPED_TRACE attaches the case's label to any failure, because all cases share one EXPECT
  // line.
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(Judge(c), c.taken);
  }
}

// Today mode compares the file's date with the clock's, here 1 March 2024.
TEST_F(FileTest, TodayTakesAFileOfTodayAndRefusesOneOfYesterdayEvening) {
  // The fixed clock lasts only for this test.
  const Platform::ScopedCurrentDate march1(Platform::Date(2024, 3, 1, 12, 0, 0));
  // A file modified at exactly midnight on 1 March counts as today, so it is taken even though
  // Smart Handling is on and there is no copy.
  EXPECT_TRUE(Judge({.name = "today.html",
                     .mode = Mode::Today,
                     .smartHandling = true,
                     .copy = Copy::Missing,
                     .modified = LocalTime(2024, 3, 1, 0, 0, 0)}));
  // A file one minute before midnight on 29 February, with the default same-second copy, is
  // refused.
  EXPECT_FALSE(Judge({.name = "night.html",
                      .mode = Mode::Today,
                      .smartHandling = true,
                      .modified = LocalTime(2024, 2, 29, 23, 59, 0)}));
}

// The preferences file is never taken, whatever the list holds.
TEST_F(FileTest, RefusesThePreferencesFileInAnyCase) {
  // With a row that could match the name added to the list, the refusal below cannot come from the
  // list.
  prefs->FileExtensions.AddRow("preferences");
  // A different name ending in the same word is taken. The rule therefore rests on the whole name,
  // and the two spellings after it show that case does not matter.
  EXPECT_TRUE(Judge({.name = "Old Preferences"}));
  EXPECT_FALSE(Judge({.name = "QUILLMERE PREFERENCES"}));
  EXPECT_FALSE(Judge({.name = "Quillmere Preferences"}));
}

// A file outside the web folder has no output copy: Smart Handling, which
// compares with one, refuses it; without Smart Handling it is taken.
TEST_F(FileTest, AFileOutsideTheWebFolderHasNoOutputCopy) {
  // The page sits in website/siteold, beside the web folder rather than inside it. A file at the
  // matching output path exists but does not count as its copy.
  tree.MakeFile("website/siteold/page.html", "<p>");
  tree.MakeFile("Optimizer Output/site/siteold/page.html", "<p>");
  const Platform::FolderItemPtr outside = tree.Item("website/siteold/page.html");
  EXPECT_TRUE(OptimizeModule::FileOK(outside));
  main->SmartHandlingOn.SetValue(true);
  EXPECT_FALSE(OptimizeModule::FileOK(outside));
}

}  // namespace
