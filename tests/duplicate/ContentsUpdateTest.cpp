// The contents update: each kind of file against each state of its copy in
// the duplicate, the letter case of folders carried over, the upper-case
// duplicate made from scratch, and the dates that make a new web file an
// optimizing run's.
#include "SyncFixture.h"
#include "platform/files/CaseBlindFolders.h"
#include "platform/text/Strings.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using ContentsUpdate = SyncFixture;
using Strings = std::vector<std::string>;

TEST_F(ContentsUpdate, EachKindOfFileAgainstEachStateOfItsCopy) {
  enum class Copy { Missing, SameDate, OtherDate, OtherCase };
  struct Case {
    const char* name;
    const char* file;  // in the web folder
    Copy copy;
    bool considerCase;
    // Expected: the duplicate's names, the contents of its copy (the web
    // folder's "new", the duplicate's "old"), the entry, the flag.
    const char* names;
    const char* contents;
    std::string entry;
    bool flagged;
  };
  const std::string toBeOptimized = "File to be optimized yet - ";
  const Case cases[] = {
      {"new page", "page.html", Copy::Missing, true, "page.html", "new", toBeOptimized + InWeb("page.html"), true},
      {"page unchanged", "page.html", Copy::SameDate, true, "page.html", "old", "", false},
      {"page changed", "page.html", Copy::OtherDate, true, "page.html", "old", toBeOptimized + InWeb("page.html"),
       true},
      {"page renamed in case", "page.html", Copy::OtherCase, true, "", "", toBeOptimized + InWeb("page.html"), true},
      {"page renamed in case, case ignored", "page.html", Copy::OtherCase, false, "PAGE.html", "old", "", false},
      {"new document", "notes.pdf", Copy::Missing, true, "notes.pdf", "new", "Added file " + InOutput("site/notes.pdf"),
       false},
      {"document unchanged", "notes.pdf", Copy::SameDate, true, "notes.pdf", "old", "", false},
      {"document changed", "notes.pdf", Copy::OtherDate, true, "notes.pdf", "new",
       "Replaced file " + InOutput("site/notes.pdf"), false},
      {"document renamed in case", "notes.pdf", Copy::OtherCase, true, "notes.pdf", "new",
       "Replaced file " + InOutput("site/notes.pdf"), false},
      {"document renamed in case, case ignored", "notes.pdf", Copy::OtherCase, false, "NOTES.pdf", "old", "", false},
      {"new excluded page", "skip.html", Copy::Missing, true, "skip.html", "new",
       "Added file " + InOutput("site/skip.html"), false},
      {"excluded page changed", "skip.html", Copy::OtherDate, true, "skip.html", "new",
       "Replaced file " + InOutput("site/skip.html"), false},
      {"JPEG changed, its optimizer off", "photo.jpg", Copy::OtherDate, true, "photo.jpg", "old",
       toBeOptimized + InWeb("photo.jpg"), true},
      {"JPEG unchanged, its optimizer off", "photo.jpg", Copy::SameDate, true, "photo.jpg", "old", "", false},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    const Platform::ScopedCurrentDate now(Platform::Date(2026, 5, 6, 7, 8, 9));
    GlobalThings::ExcludedFilesFolders = "skip.html";
    prefs->ConsiderCase.SetValue(c.considerCase);
    prefs->OptimizeJPEGimages.SetValue(false);
    const std::string file = c.file;
    MakeFile("website/site/" + file, "new");
    tree().MakeFolder(kDuplicate);
    std::string copy = "Optimizer Output/site/" + file;
    if (c.copy == Copy::OtherCase)
      copy =
          "Optimizer Output/site/" + Platform::Uppercase(file.substr(0, file.find('.'))) + file.substr(file.find('.'));
    // The same second, another fraction of it: the same date.
    const auto sameDate = WebDate() + std::chrono::milliseconds(400);
    if (c.copy != Copy::Missing)
      MakeFile(copy, "old", c.copy == Copy::OtherDate ? WebDate() - std::chrono::hours(30) : sameDate);
    const auto webBefore = TreeState(Path("website/site"));

    UpdateContents();

    EXPECT_EQ(tree().Names(kDuplicate), c.names) << c.name;
    const std::string kept = std::string(kDuplicate) + "/" + c.names;
    if (*c.contents) {
      EXPECT_EQ(tree().Contents(kept), c.contents) << c.name;
    }
    EXPECT_EQ(Entries(), c.entry.empty() ? Strings{} : Strings{c.entry}) << c.name;
    EXPECT_EQ(GlobalThings::needsOptimizing, c.flagged) << c.name;
    EXPECT_EQ(GlobalThings::writeToEventLog, !c.entry.empty()) << c.name;
    EXPECT_EQ(TreeState(Path("website/site")), webBefore) << c.name;
    const auto copyDate = tree().Item(kept)->ModificationDate();
    if (c.copy == Copy::Missing && c.flagged) {
      // The walk's start with the copy's own seconds (0) plus one.
      EXPECT_EQ(copyDate, Platform::FileTime(std::chrono::seconds(Platform::Date(2026, 5, 6, 7, 8, 1).Seconds())))
          << c.name;
    } else if (std::string(c.contents) == "new" || (c.flagged && std::string(c.file) == "photo.jpg")) {
      EXPECT_EQ(copyDate, WebDate()) << c.name << ": a copy, or a levelled image, has its original's date";
    }
  }
}

// The stamp of a new web file takes its seconds from the copy; at 59 they
// carry into the next minute, and the stamp still differs from the
// original's date.
TEST_F(ContentsUpdate, AStampAtSecond59CarriesIntoTheNextMinute) {
  const Platform::ScopedCurrentDate now(Platform::Date(2026, 12, 31, 23, 59, 30));
  tree().MakeFolder(kDuplicate);
  MakeFile("website/site/late.html", "late",
           Platform::FileTime(std::chrono::seconds(Platform::Date(2020, 1, 1, 8, 0, 59).Seconds())));

  UpdateContents();

  EXPECT_EQ(Item("Optimizer Output/site/late.html")->ModificationDate(),
            Platform::FileTime(std::chrono::seconds(Platform::Date(2027, 1, 1, 0, 0, 0).Seconds())));
}

TEST_F(ContentsUpdate, CarriesTheLetterCaseOfAFolderOverOnlyWhenAsked) {
  for (const bool considerCase : {true, false}) {
    TearDown();
    SetUp();
    WebFolderIsShop();
    prefs->ConsiderCase.SetValue(considerCase);
    MakeFile("website/shop/images/logo.gif", "gif");
    MakeFile("Optimizer Output/shop/Images/logo.gif", "gif");

    UpdateContents();

    if (considerCase) {
      EXPECT_EQ(Entries(), Strings{"Renamed folder 'Images' in Optimizer Output/shop to 'images'."});
      EXPECT_EQ(tree().Names("home/Optimizer Output/shop"), "images");
    } else {
      EXPECT_EQ(Entries(), Strings{});
      EXPECT_EQ(tree().Names("home/Optimizer Output/shop"), "Images");
    }
  }
}

// A first synchronise with the duplicate's name in upper case: the
// duplicate is made as SHOP, each folder is reported before its contents.
TEST_F(ContentsUpdate, MakesAnUpperCaseDuplicateFolderByFolder) {
  WebFolderIsShop();
  prefs->CapDupWebFolderName.SetValue(true);
  MakeFile("website/shop/index.html", "page");
  MakeFile("website/shop/docs/terms.pdf", "pdf");
  MakeFile("website/shop/docs/old/a.txt", "text");

  UpdateContents();

  EXPECT_EQ(Entries(), (Strings{
                           "Created folder " + InOutput("SHOP/"),
                           "Created folder " + InOutput("SHOP/docs/"),
                           "Created folder " + InOutput("SHOP/docs/old/"),
                           "Added file " + InOutput("SHOP/docs/old/a.txt"),
                           "Added file " + InOutput("SHOP/docs/terms.pdf"),
                           "File to be optimized yet - website/shop/index.html",
                       }));
  EXPECT_EQ(tree().Names("home/Optimizer Output"), "SHOP");
  EXPECT_EQ(tree().Contents("home/Optimizer Output/SHOP/docs/old/a.txt"), "text");
}

TEST_F(ContentsUpdate, AShortWebFolderPathIsShownWhole) {
  // "/site/" has three fields: nothing is left out.
  GlobalThings::thisWebFolderPath = "/site/";
  MakeFile("website/site/page.html", "page");
  RunOnThread(kStack, [this](DupWebFolderThread& operation) {
    SetFolders(operation);
    operation.f2 = Item("website/site");
    operation.UpdateDuplicateWebFolderContents(operation.f2, operation.dest1);
  });
  ASSERT_EQ(Entries().size(), 2u);
  EXPECT_EQ(Entries()[1], "File to be optimized yet - " + Path("website/site/page.html"));
}

// Two names of the web folder that differ only in case: each gets its own
// copy beside the other, and a second synchronise finds nothing to do,
// flipping nothing.
TEST_F(ContentsUpdate, NamesDifferingOnlyInCaseNeverFlip) {
  MakeFile("website/site/Notes.pdf", "upper");
  MakeFile("website/site/notes.pdf", "lower");
  MakeFile("Optimizer Output/site/notes.pdf", "lower");
  const Strings entries[] = {{"Added file " + InOutput("site/Notes.pdf")}, {}};

  for (int round = 1; round <= 2; ++round) {
    main->CodeField.SetText("");
    UpdateContents();
    EXPECT_EQ(Entries(), entries[round - 1]) << round;
    EXPECT_EQ(tree().Names(kDuplicate), "Notes.pdf,notes.pdf") << round;
    EXPECT_EQ(tree().Contents(std::string(kDuplicate) + "/Notes.pdf"), "upper") << round;
    EXPECT_EQ(tree().Contents(std::string(kDuplicate) + "/notes.pdf"), "lower") << round;
  }
}

// Two folders of the web folder whose names differ only in case. Where the
// disk tells case apart the second is made beside the first with its
// files; where it ignores case it cannot be, which its entry says, and
// nothing of it goes into the first.
TEST_F(ContentsUpdate, FoldersDifferingOnlyInCaseEachGetTheirOwnOrAClashEntry) {
  struct Case {
    const char* name;
    bool caseBlind;
    Strings entries;
    std::string names;
  };
  const Case cases[] = {
      {"disk that tells case apart",
       false,
       {"Created folder " + InOutput("site/dir/"), "Added file " + InOutput("site/dir/lower.pdf")},
       "Dir,dir"},
      {"disk that ignores case",
       true,
       {"Could not create folder " + InOutput("site/dir/") + " (" + std::strerror(EEXIST) + ")"},
       "Dir"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    MakeFile("website/site/Dir/upper.pdf", "upper");
    MakeFile("website/site/dir/lower.pdf", "lower");
    MakeFile("Optimizer Output/site/Dir/upper.pdf", "upper");
    std::optional<Platform::Testing::ScopedCaseBlindFolders> caseBlind;
    if (c.caseBlind) caseBlind.emplace(Path("Optimizer Output"));
    for (int round = 1; round <= 2; ++round) {
      main->CodeField.SetText("");
      UpdateContents();
      EXPECT_EQ(Entries(), round == 1 || c.caseBlind ? c.entries : Strings{}) << round;
      EXPECT_EQ(tree().Names(kDuplicate), c.names) << round;
      EXPECT_EQ(tree().Names(std::string(kDuplicate) + "/Dir"), "upper.pdf") << round;
    }
  }
}

}  // namespace
