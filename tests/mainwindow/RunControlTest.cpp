// Starting and stopping runs: the dialogs asked by the kind of input, what a
// cancelled dialog leaves, the stop, and one worker at a time.
#include "WorkFixture.h"
#include "core/RunControls.h"
#include "core/VersionSocketSlot.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using RunControl = WorkFixture;

// Each case picks an input kind, the file dialog's answer, whether items were dropped and whether
// the Log has a row. It then checks which dialog was asked, the chosen item, whether a worker
// started and the state of the Hide button.
TEST_F(RunControl, AsksForTheInputByItsKindAndStartsTheRun) {
  struct Case {
    const char* name;
    int input;  // 0 file, 1 folder, 2 web folder
    std::vector<std::string> answer;
    // dropped sets FilesDropped just before the start; rows puts one row in the Log before the
    // start.
    bool dropped, rows;
    // Expected:
    std::string prompt;  // of the dialog asked; "" for none
    // started is whether the Worker is busy right after StartProcess; hideCaption and hideEnabled
    // are the Hide button's state at that moment.
    bool started;
    std::string hideCaption;
    bool hideEnabled;
  };
  // The Hide button follows the Log, not the dialog: with a row it is enabled with "Hi&de Current
  // Log", and with an empty Log it is disabled with "Hide/Show", whether the dialog was answered
  // or cancelled.
  const Case cases[] = {
      {"file chosen",
       0,
       {"website/site/index.html"},
       false,
       false,
       "Choose a web page or a JPEG or PNG image:",
       true,
       "Hide/Show",
       false},
      {"file dialog cancelled, empty Log",
       0,
       {},
       false,
       false,
       "Choose a web page or a JPEG or PNG image:",
       false,
       "Hide/Show",
       false},
      {"folder chosen", 1, {"website/site/news/"}, false, true, "Choose a folder:", true, "Hi&de Current Log", true},
      {"folder dialog cancelled, rows in the Log",
       1,
       {},
       false,
       true,
       "Choose a folder:",
       false,
       "Hi&de Current Log",
       true},
      {"entire web folder", 2, {}, false, false, "", true, "Hide/Show", false},
      {"dropped items: no dialog whatever the input", 0, {}, true, false, "", true, "Hide/Show", false},
  };
  for (const Case& c : cases) {
    // A full TearDown and SetUp gives each case a fresh window, tree and dialog responders. The
    // body's last case is torn down by the fixture as usual.
    TearDown();
    SetUp();
    tree().MakeFile("home/website/site/index.html");
    tree().MakeFolder("home/website/site/news");
    (c.input == 0 ? main->SelectAFile : c.input == 1 ? main->SelectAFolder : main->SelectWebFolder).SetValue(true);
    if (c.rows) main->LogList.AddRow("site/index.html");
    // Both chosen items are preset to the same item, so a case without a dialog can show that
    // StartProcess left the earlier choice in place.
    const Platform::FolderItemPtr kept = tree().Item("home/website/site/index.html");
    GlobalThings::ChosenFile = GlobalThings::ChosenFolder = kept;
    // With no answer queued the dialog comes back cancelled, which leaves the chosen item null and
    // starts nothing.
    if (!c.answer.empty()) fileDialogs().Answer({Path(c.answer.front())});

    main->CheckTextLogCodeField();
    // Set after CheckTextLogCodeField and just before the start, so the dropped case skips the
    // dialog even though the input is a file.
    GlobalThings::FilesDropped = c.dropped;
    main->StartProcess();

    if (c.prompt.empty()) {
      EXPECT_TRUE(fileDialogs().Requests().empty()) << c.name;
    } else {
      ASSERT_EQ(fileDialogs().Requests().size(), 1u) << c.name;
      const auto& request = fileDialogs().Requests().front();
      EXPECT_EQ(request.prompt, c.prompt) << c.name;
      // Every dialog opens in the web folder path the fixture sets, "website/site/" under the
      // temporary home.
      EXPECT_EQ(request.initialFolder, Path("website/site/")) << c.name;
      const std::vector<std::string> fileTypes = {"text/html", "image/jpeg", "image/png"};
      // Only the file dialog filters by MIME type (HTML, JPEG, PNG); the folder dialog passes an
      // empty list.
      EXPECT_EQ(request.mimeTypes, c.input == 0 ? fileTypes : std::vector<std::string>()) << c.name;
    }
    // Web folder input (2) reads ChosenFolder, as folder input does.
    const Platform::FolderItemPtr& chosen = c.input == 0 ? GlobalThings::ChosenFile : GlobalThings::ChosenFolder;
    if (c.prompt.empty()) {
      EXPECT_EQ(chosen, kept) << c.name;
    } else {
      // A null chosen item is compared as "", which is what a cancelled dialog must leave.
      EXPECT_EQ(chosen ? chosen->AbsolutePath() : "", c.answer.empty() ? "" : Path(c.answer.front())) << c.name;
    }
    EXPECT_EQ(main->Worker.Busy(), c.started) << c.name;
    // The status label reads "Process:" in every case, cancelled ones included.
    EXPECT_EQ(main->CurrentProcess.Text(), "Process:") << c.name;
    EXPECT_EQ(main->HideButton.Caption(), c.hideCaption) << c.name;
    EXPECT_EQ(main->HideButton.Enabled(), c.hideEnabled) << c.name;
    // Only file input picked through the dialog checks that the Smart Handling switch is disabled.
    if (c.input == 0 && !c.dropped) {
      EXPECT_FALSE(main->SmartHandlingOn.Enabled()) << c.name;
    }
    // Lets the started worker end before the next case tears the window down.
    main->Worker.WaitUntilFree();
  }
}

TEST_F(RunControl, FailedFolderCheckStartsNothing) {
  // A bare "site" instead of the fixture's path under the home makes the folder check fail, so the
  // start leaves the status label and the Preferences activation untouched.
  GlobalThings::thisWebFolderPath = "site";
  main->SelectWebFolder.SetValue(true);
  main->CurrentProcess.SetText("Status:");
  main->StartProcess();
  EXPECT_FALSE(main->Worker.Busy());
  EXPECT_EQ(main->CurrentProcess.Text(), "Status:");
  EXPECT_FALSE(main->prefsActivated);
}

TEST_F(RunControl, PreferencesAreActivatedByTheFirstStartOnly) {
  main->SelectAFolder.SetValue(true);
  store().writeItemString("General Preferences", "WindowLeft", "77");
  store().writeItemString("General Preferences", "WindowTop", "50");
  // With no dialog answer queued, the folder dialog is cancelled, yet this first start still
  // activates Preferences.
  main->StartProcess();  // cancelled, still activates
  EXPECT_TRUE(main->prefsActivated);
  // The window takes its position from the stored values: left 77 as stored, top 50 placed at 73.
  EXPECT_EQ(prefs->Left(), 77);
  EXPECT_EQ(prefs->Top(), 73);

  store().writeItemString("General Preferences", "WindowLeft", "88");
  // A second start does not read the store again: the new left of 88 is ignored.
  main->StartProcess();
  EXPECT_EQ(prefs->Left(), 77);
}

TEST_F(RunControl, PreparingStatusAndProgressAreKept) {
  struct Case {
    const char* status;
    bool kept;
  };
  // The status text is kept when it contains "preparing" in any letter case, as "PREPARING files"
  // shows. Otherwise the text is cleared and the bar reset to maximum 1, value 0.
  for (const Case& c : {Case{"Preparing...", true}, Case{"PREPARING files", true}, Case{"Finished", false}}) {
    main->CurrentProcessString.SetText(c.status);
    main->ProgressBar1.SetMaximum(10);
    main->ProgressBar1.SetValue(3);
    main->CheckTextLogCodeField();
    EXPECT_EQ(main->CurrentProcessString.Text(), c.kept ? c.status : "") << c.status;
    EXPECT_EQ(main->ProgressBar1.Maximum(), c.kept ? 10 : 1) << c.status;
    EXPECT_EQ(main->ProgressBar1.Value(), c.kept ? 3 : 0) << c.status;
  }
}

// The rows of a new run come unsorted, and its start empties the Log,
// which takes back the selection that had disabled the drop spot.
TEST_F(RunControl, ANewRunDropsTheSortMarkAndKeepsTheDropSpotDisabled) {
  tree().MakeFile("home/website/site/index.html", "<p>page</p>");
  main->SelectWebFolder.SetValue(true);
  main->LogList.AddRow("site/b.html");
  main->LogList.AddRow("site/a.html");
  // Heading index 0 marks a sort on the first column; selecting a row is what disables the drop
  // spot, as the assertion confirms.
  main->LogList.SetHeadingIndex(0);
  main->LogList.SetSelected(0, true);
  ASSERT_FALSE(main->Hints.Enabled());
  std::vector<bool> dropSpotWhenEmptied;
  // The Log's own Change handler is wrapped, not replaced, so it still runs; the wrapper records
  // the drop spot's state each time the Log becomes empty.
  const std::function<void()> change = main->LogList.Change;
  main->LogList.Change = [&] {
    change();
    if (main->LogList.ListCount() == 0) dropSpotWhenEmptied.push_back(main->Hints.Enabled());
  };

  main->SelectProcess();
  // The sort mark is already gone when SelectProcess returns, before the worker ends.
  EXPECT_EQ(main->LogList.HeadingIndex(), -1);
  main->Worker.WaitUntilFree();
  // The Log was emptied exactly once, and the drop spot was still disabled at that moment.
  EXPECT_EQ(dropSpotWhenEmptied, std::vector<bool>{false});
  EXPECT_EQ(main->LogList.HeadingIndex(), -1);
  EXPECT_TRUE(main->Hints.Enabled()) << "the run's end gives it back";
}

TEST_F(RunControl, StartWhileTheHistoryLogIsShownRestoresTheSavePath) {
  main->SelectWebFolder.SetValue(true);
  main->HistoryLogVisible = true;
  main->savedSavePath = "/saved/";
  GlobalThings::savePath = "/history/";
  main->LogList.AddRow("history row");
  main->HistoryLogButton.SetEnabled(false);

  // With the History Log shown, the start puts back savedSavePath, removes the history rows,
  // re-enables the History Log button and clears the shown flag and FilesDropped.
  main->SelectProcess();

  EXPECT_EQ(GlobalThings::savePath, "/saved/");
  EXPECT_EQ(main->LogList.ListCount(), 0);
  EXPECT_TRUE(main->HistoryLogButton.Enabled());
  EXPECT_FALSE(main->HistoryLogVisible);
  EXPECT_FALSE(GlobalThings::FilesDropped);
  main->Worker.WaitUntilFree();
}

TEST_F(RunControl, StopWithNothingActiveLeavesTheIdleState) {
  GlobalThings::IsProcessing = true;
  GlobalThings::getUpdateVers = true;
  main->OutputPathError = true;
  main->StopProcessButton.SetEnabled(true);
  // The busy state comes first, so the checks below show StopProcess re-enabling the Select button
  // rather than finding it enabled.
  GlobalThings::DisableControls();

  // With no worker running, the stop still sets StopButtonPressed, clears the processing, update
  // and output-error flags, and writes the "Aborted" idle texts.
  main->StopProcess();

  EXPECT_TRUE(main->StopButtonPressed);
  EXPECT_FALSE(GlobalThings::IsProcessing);
  EXPECT_FALSE(GlobalThings::getUpdateVers);
  EXPECT_FALSE(main->OutputPathError);
  EXPECT_EQ(main->CurrentProcess.Text(), "Status:");
  EXPECT_EQ(main->CurrentProcessString.Text(), "Aborted");
  EXPECT_EQ(main->Hints.Text(),
            "Select a file, a folder or the entire web folder. Or drag your stuff to this DROP SPOT.");
  EXPECT_EQ(main->ProgressBar1.Maximum(), 1);
  EXPECT_FALSE(main->StopProcessButton.Enabled());
  EXPECT_TRUE(main->SelectButton.Enabled());
}

TEST_F(RunControl, StopDropsARunningUpdateCheck) {
  // A live version socket is released to null and searchForUpdate cleared.
  VersionSocketSlot::vs = std::make_unique<Platform::TCPSocket>();
  GlobalThings::searchForUpdate = true;
  main->StopProcess();
  EXPECT_EQ(VersionSocketSlot::vs, nullptr);
  EXPECT_FALSE(GlobalThings::searchForUpdate);
}

// A worker that walks until it sees a stop, counting the workers alive.
int aliveWorkers = 0, mostAlive = 0;
// sawStop is captured by reference, so it must outlive the thread. The worker spins, yielding,
// until the main window's StopButtonPressed is set.
std::unique_ptr<Platform::Thread> WalkUntilStopped(bool& sawStop) {
  return std::make_unique<Platform::Thread>([&sawStop] {
    mostAlive = std::max(mostAlive, ++aliveWorkers);
    while (!MainWindow::built().StopButtonPressed) Platform::Thread::Yield();
    sawStop = true;
    --aliveWorkers;
  });
}

TEST_F(RunControl, StopThenAnImmediateStartWaitsForTheStoppedWorker) {
  bool sawStop = false;
  ASSERT_TRUE(main->Worker.Start(WalkUntilStopped(sawStop)));
  Platform::Thread::Yield();  // it is walking
  main->SelectWebFolder.SetValue(true);

  // Stop followed at once by a start: the start must wait until the walking worker has seen the
  // stop and ended. That is why sawStop is true and no more than one worker was ever alive.
  main->StopProcess();
  main->SelectProcess();

  EXPECT_TRUE(sawStop);
  EXPECT_EQ(mostAlive, 1);
  EXPECT_TRUE(main->Worker.Busy());  // the new run
  // The new start clears the stop flag again, which can only happen after the old worker read it.
  EXPECT_FALSE(main->StopButtonPressed);
  main->Worker.WaitUntilFree();
}

TEST_F(RunControl, AStartFromInsideAWorkerRunsOnceThatWorkerHasEnded) {
  main->SelectWebFolder.SetValue(true);
  bool callerEnded = false, startReturned = false;
  ASSERT_TRUE(main->Worker.Start(std::make_unique<Platform::Thread>([&] {
    // SelectProcess is called on the worker's own thread. It returns while that worker is still
    // alive, and the run it asks for starts only after the worker ends.
    MainWindow::built().SelectProcess();
    startReturned = true;
    Platform::Thread::Yield();
    callerEnded = true;
  })));
  // One wait covers both the calling worker and the run it asked for, leaving the Worker free.
  main->Worker.WaitUntilFree();
  EXPECT_TRUE(startReturned);
  EXPECT_TRUE(callerEnded);
  EXPECT_FALSE(main->Worker.Busy());
}

}  // namespace
