// The resource forks of the duplicate's files removed with their dates
// kept, and reported outside a refresh when they held resources.
#include "DuplicateFixture.h"
#include "ResourceForks.h"
#include "core/GlobalThings.h"

#include <functional>
#include <string>

namespace {

using ResourceForkRemoval = DuplicateFixture;

// This path is a real page, or in the link case a link to home/elsewhere/index.html.
constexpr const char* kPage = "home/Optimizer Output/site/pages/index.html";
// The date in this heading matches no clock set here. The entry is appended only when the pane
// starts with this heading.
const std::string kHeading = "SYNCHRONIZE DUPLICATE WEB FOLDER LOG  12/13/2026 - 01:02:03\r\r";

TEST_F(ResourceForkRemoval, RemovesForksKeepingDatesAndReportsThoseThatHeldResources) {
  struct Case {
    const char* name;
    int types;  // of the page's fork; -1 for a link to a page elsewhere
    bool heading, refresh, stopped;
    // Expected:
    std::string report;  // after the heading, when there is one
    bool flagged, forkGone;
  };
  const Case cases[] = {
      {"one type", 1, true, false, false, "Removed resource fork from Optimizer Output/site/pages/index.html\r", true,
       true},
      {"no types", 0, true, false, false, "", false, true},
      {"no report in the pane yet", 1, false, false, false, "", true, true},
      {"during a refresh", 1, true, true, false, "", false, true},
      {"a link to a page with a fork", -1, true, false, false, "", false, false},
      {"stop already set", 1, true, false, true, "", false, false},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    const std::string fork = TestSupport::ResourceForkWithTypes(c.types < 0 ? 1 : c.types);
    Platform::FolderItemPtr forked;
    if (c.types < 0) {
      tree().MakeFile("home/elsewhere/index.html", "page");
      tree().MakeFolder("home/Optimizer Output/site/pages");
      tree().MakeLink(kPage, Path("elsewhere/index.html"));
      // The fork is put on the link's target. In that case the fork is expected to stay, because
      // removal does not reach through the link.
      forked = tree().Item("home/elsewhere/index.html");
    } else {
      tree().MakeFile(kPage, "page");
      forked = tree().Item(kPage);
    }
    ASSERT_TRUE(forked->SetResourceFork(fork));
    // The write can succeed yet leave no fork where the file system keeps no user extended
    // attributes, so the case is skipped.
    if (forked->ResourceForkLength() == 0) GTEST_SKIP() << "no user extended attributes here";
    const auto date = forked->ModificationDate();
    main->CodeField.SetText(c.heading ? kHeading : "");
    main->RefreshDupWebFolder = c.refresh;
    main->StopButtonPressed = c.stopped;
    int counted = -1;
    RunOnThread(Platform::Thread::DefaultStackSize, [&](DupWebFolderThread& operation) {
      operation.DeleteResForks(tree().Item("home/Optimizer Output/site"));
      // The counter is read inside the thread body, right after the walk.
      counted = GlobalThings::CountedWebFolderFiles;
    });
    EXPECT_EQ(main->CodeField.Text(), (c.heading ? kHeading : "") + c.report) << c.name;
    EXPECT_EQ(GlobalThings::writeToEventLog, c.flagged) << c.name;
    EXPECT_EQ(forked->ResourceFork().empty(), c.forkGone) << c.name;
    EXPECT_EQ(forked->ModificationDate(), date) << c.name;
    // The one page is counted, and in the link case the link counts as that one file.
    EXPECT_EQ(counted, c.stopped ? 0 : 1) << c.name;
    // Both globals are cleared so that the next case's expectations start from false and zero.
    GlobalThings::writeToEventLog = false;
    GlobalThings::CountedWebFolderFiles = 0;
  }
}

}  // namespace
