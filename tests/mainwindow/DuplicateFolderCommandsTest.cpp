// The Manage menu's commands on the duplicate web folder: the text pane
// kept for the new report or emptied, the request flag, the missing web
// folder, and a stopped worker that has not ended yet.
#include "WorkFixture.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace {

class DuplicateFolderCommands : public WorkFixture {
 protected:
  void SetUp() override {
    WorkFixture::SetUp();
    operationsStarted = 0;
  }
  // The menu command as the main window binds it.
  void Choose(const std::string& item) const {
    const std::function<bool()>* handler = main->MenuHandler(item);
    ASSERT_NE(handler, nullptr) << item;
    EXPECT_FALSE((*handler)());
  }
};

constexpr const char* kSynchronize = "ExtraSynchronizeDuplicateWebFolder";
constexpr const char* kRefresh = "ExtraRefreshDuplicateWebFolder";

TEST_F(DuplicateFolderCommands, KeepTheReportsButNotPageCodeAndRequestTheirOperation) {
  struct Case {
    const char* command;
    const char* pane;
    const char* kept;
  };
  const Case cases[] = {
      {kSynchronize, "SYNCHRONIZE DUPLICATE WEB FOLDER LOG\rDone.\r", "SYNCHRONIZE DUPLICATE WEB FOLDER LOG\rDone.\r"},
      {kRefresh, "REFRESH LOG\r", "REFRESH LOG\r"},
      {kSynchronize, "<p>page</p>", ""},
      {kRefresh, "p { color: red }", ""},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    main->CodeField.SetText(c.pane);
    main->CodeField.SetVisible(true);
    main->LogList.SetVisible(false);
    main->StopButtonPressed = true;

    Choose(c.command);

    const bool synchronize = std::string(c.command) == kSynchronize;
    EXPECT_EQ(main->CodeField.Text(), c.kept) << c.pane;
    EXPECT_TRUE(main->LogList.Visible()) << c.pane;
    EXPECT_FALSE(main->CodeField.Visible()) << c.pane;
    EXPECT_EQ(main->SyncDupWebFolder, synchronize) << c.pane;
    EXPECT_EQ(main->RefreshDupWebFolder, !synchronize) << c.pane;
    EXPECT_FALSE(main->StopButtonPressed) << c.pane;
    EXPECT_TRUE(main->isUpdateLog) << c.pane;
    EXPECT_EQ(operationsStarted, 1) << c.pane;
    EXPECT_TRUE(dialogs().Requests().empty()) << c.pane;
  }
}

// Only Synchronize checks the web folder; Refresh leaves that to its
// operation and asks nothing.
TEST_F(DuplicateFolderCommands, AMissingWebFolderStopsOnlySynchronize) {
  std::filesystem::remove_all(Path("website/site"));
  Choose(kSynchronize);
  EXPECT_EQ(operationsStarted, 0);
  EXPECT_FALSE(main->SyncDupWebFolder);
  EXPECT_FALSE(main->isUpdateLog);
  EXPECT_EQ(dialogs().Requests().size(), 1u);

  GlobalThings::isQuitting = false;
  Choose(kRefresh);
  EXPECT_EQ(operationsStarted, 1);
  EXPECT_TRUE(main->RefreshDupWebFolder);
  EXPECT_EQ(dialogs().Requests().size(), 1u);
}

TEST_F(DuplicateFolderCommands, AThreadThatCannotBeMadeQuits) {
  DupWebFolderStart::Install([] { return false; });
  Choose(kRefresh);
  ASSERT_EQ(dialogs().Requests().size(), 1u);
  EXPECT_EQ(dialogs().Requests()[0].message, "Not enough memory to continue.");
  EXPECT_TRUE(GlobalThings::isQuitting);
}

// Stop does not wait for the worker; a command given before it has ended
// waits for it, so the worker still sees its stop and never runs beside
// the new operation.
TEST_F(DuplicateFolderCommands, AStoppedWorkerEndsBeforeTheCommandClearsTheStop) {
  bool sawStopToTheEnd = false;
  bool endedBeforeTheStart = false;
  ASSERT_TRUE(main->Worker.Start(std::make_unique<Platform::Thread>([this, &sawStopToTheEnd] {
    while (!main->StopButtonPressed) Platform::Thread::Current()->Sleep(2);
    bool stopSeen = true;
    for (int turn = 0; turn < 10; ++turn) {
      Platform::Thread::Yield();
      stopSeen = stopSeen && main->StopButtonPressed;
    }
    sawStopToTheEnd = stopSeen && operationsStarted == 0;
  })));
  DupWebFolderStart::Install([this, &endedBeforeTheStart] {
    ++operationsStarted;
    endedBeforeTheStart = !main->Worker.Busy();
    return true;
  });
  main->StopProcess();
  Choose(kSynchronize);
  EXPECT_TRUE(sawStopToTheEnd);
  EXPECT_TRUE(endedBeforeTheStart);
  EXPECT_EQ(operationsStarted, 1);
  EXPECT_FALSE(main->StopButtonPressed);
}

}  // namespace
