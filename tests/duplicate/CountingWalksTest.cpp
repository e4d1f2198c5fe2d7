// The counting walks: items and files of a tree, links neither counted nor
// entered, hidden items counted, a stop leaving the counter as it was.
#include "DuplicateFixture.h"
#include "core/GlobalThings.h"

#include <functional>
#include <string>

namespace {

using CountingWalks = DuplicateFixture;

// The four counting walks run over the same web folder, so the two item counters must agree with
// each other, and so must the two file counters.
TEST_F(CountingWalks, CountItemsAndFilesButNoLinks) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    // The stop button's state is set before the walks; when it is true, every count must stay at 0
    // even though a file exists.
    bool stopped;
    // Expected:
    int items, files;
  };
  const std::string folder = "home/website/site/";
  // In the first case, the file and the empty folder make items 2 and files 1; the link adds to
  // neither count.
  const Case cases[] = {
      {"a file, an empty folder and a link to a file",
       [&] {
         tree().MakeFile(folder + "a.html");
         tree().MakeFolder(folder + "empty");
         tree().MakeLink(folder + "link.html", "a.html");
       },
       false, 2, 1},
      {"a link to a folder holding three files",
       [&] {
         // These three files lie outside the web folder, so only the link leads to them; because
         // links are not entered, both counts stay 0.
         for (const char* name : {"x.html", "y.html", "z.html"}) tree().MakeFile("home/elsewhere/" + std::string(name));
         tree().MakeLink(folder + "linked", Path("elsewhere"));
       },
       false, 0, 0},
      {"a link back to the folder itself", [&] { tree().MakeLink(folder + "loop", ".."); }, false, 0, 0},
      {"hidden items, all levels",
       [&] {
         // The hidden folder, its hidden file, sub and b.html are four items, of which two are
         // files.
         tree().MakeFile(folder + ".hidden/.a.html");
         tree().MakeFile(folder + "sub/b.html");
       },
       false, 4, 2},
      {"an empty folder", [] {}, false, 0, 0},
      {"stop already set", [&] { tree().MakeFile(folder + "a.html"); }, true, 0, 0},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh tree and fresh globals, so nothing one case makes is counted
    // in the next.
    TearDown();
    SetUp();
    c.arrange();
    main->StopButtonPressed = c.stopped;
    // Each counter starts at -1, so one that is never written fails its check instead of passing
    // as 0.
    int items = -1, webFolderFiles = -1, webFiles = -1, duplicateItems = -1;
    RunOnThread(Platform::Thread::DefaultStackSize, [&](DupWebFolderThread& operation) {
      const Platform::FolderItemPtr web = Platform::FolderItem::FromPath(GlobalThings::thisWebFolderPath);
      // These two globals are zeroed here because the walks add to them and earlier code may have
      // left values.
      GlobalThings::TotalWebFolderItems = 0;
      GlobalThings::CountedWebFolderFiles = 0;
      operation.CountWebFolderItems(web);
      operation.CountDupWebFolderItems(web);
      operation.CountWebFolderFiles(web);
      operation.CountWebFiles(web);
      items = GlobalThings::TotalWebFolderItems;
      duplicateItems = operation.TotalDupWebFolderItems;
      webFolderFiles = operation.TotalWebFolderFiles;
      webFiles = GlobalThings::CountedWebFolderFiles;
    });
    EXPECT_EQ(items, c.items) << c.name;
    EXPECT_EQ(duplicateItems, c.items) << c.name;
    EXPECT_EQ(webFolderFiles, c.files) << c.name;
    EXPECT_EQ(webFiles, c.files) << c.name;
    // The shown file count is checked only when files were found.
    if (c.files > 0) {
      EXPECT_EQ(main->FilesProcessingNumber.Text(), std::to_string(c.files)) << c.name;
    }
  }
}

// A tree deeper than the stack: the shown count reports it and keeps what
// it counted, the others end with the error.
TEST_F(CountingWalks, ShownCountReportsATreeDeeperThanTheStack) {
  // a.html sits at the top, so it is counted before the walk descends into the 900-level chain.
  std::string deep = "home/website/site/a.html";
  tree().MakeFile(deep);
  deep = "home/website/site";
  for (int level = 0; level < 900; ++level) deep += "/d";
  tree().MakeFile(deep + "/deep.html");
  int counted = -1;
  // With the minimum stack, the 900-level descent overflows. CountWebFiles reports it and keeps
  // the 1 it had counted, while CountWebFolderFiles lets the exception out.
  RunOnThread(Platform::Thread::MinimumStackSize, [&](DupWebFolderThread& operation) {
    GlobalThings::CountedWebFolderFiles = 0;
    operation.CountWebFiles(Platform::FolderItem::FromPath(GlobalThings::thisWebFolderPath));
    counted = GlobalThings::CountedWebFolderFiles;
    EXPECT_THROW(operation.CountWebFolderFiles(Platform::FolderItem::FromPath(GlobalThings::thisWebFolderPath)),
                 Platform::StackOverflowException);
  });
  EXPECT_EQ(counted, 1);
  ASSERT_FALSE(Messages().empty());
  EXPECT_EQ(Messages().front(), "Could not count all files in your web folder because of stack overflow.");
}

}  // namespace
