// The main window's state that the worker threads and the modules below
// the window share with it: the flags a worker polls between items (a stop
// request, a failed file), the values the window keeps for later, and the
// timers that move deferred work onto the user-interface thread.
//
// MainWindow derives from this class, so the window reads and writes these
// members as its own (`MainWindow::instance().StopButtonPressed`), while a
// run or the page optimizer, which lie below the window, reach the same
// members through MainWindowShared::Live() without knowing the window.
#pragma once

#include "core/WorkerSlot.h"
#include "platform/files/FolderItem.h"
#include "platform/runtime/Timer.h"

#include <string>

class MainWindowShared {
 public:
  // The main window that exists now. Throws Platform::NilObjectException
  // while there is none, as a lookup of one of its controls would.
  static MainWindowShared& Live();
  // True while a main window exists and its Stop has been pressed; code
  // that also runs without the windows (the image optimizer) asks this.
  static bool StopPressed();

  MainWindowShared(const MainWindowShared&) = delete;
  MainWindowShared& operator=(const MainWindowShared&) = delete;

  // Every property starts false, empty or without a file item, and none is
  // stored in the preferences file.
  bool StopButtonPressed = false;    // every loop of a run or operation ends when it is set
  bool LogSorting = false;           // a click on a Log heading may sort the Log
  bool DontWritePrefs = false;       // quitting writes no main-window preferences
  std::string LogItem;               // first cell of the Log row selected last
  bool SaveOptFileError = false;     // optimizing a file failed: the run ends as aborted
  bool RefreshDupWebFolder = false;  // request: refresh the duplicate web folder
  bool LogItemOut = false;           // the row selected last names a file outside the web folder
  std::string printInfo;             // the current run's log: CR lines, TAB between cells
  std::string savedSavePath;         // GlobalThings::savePath as the last run left it
  bool HistoryLogVisible = false;    // the Log shows the History Log
  bool isUpdateLog = false;          // a synchronise or refresh ran in this launch
  bool hasOpened = false;            // the window's Open event has set the window up
  Platform::FolderItemPtr f1;        // the folder chosen as the new web folder
  bool firstRun = false;             // the PNG compression-level offer is still to be made
  bool LogSaved = false;             // the History Log was saved elsewhere in this launch
  bool webFolderRecursive = false;   // the items dropped include the web folder itself
  bool prefsActivated = false;       // the web folder's settings were activated in this launch
  bool OutputPathError = false;      // the check of the Optimizer Output folder failed
  std::string InitialTimeDate;       // the Smart Handling mode when a folder operation started
  bool SyncDupWebFolder = false;     // request: synchronise the duplicate web folder

  // The one worker (an optimizing run or an operation on the duplicate web
  // folder) that may be alive; every start of work goes through it.
  WorkerSlot Worker;

  // Deferred work on the user-interface thread. All start off, with the
  // periods the window gives them; each runs only once the code that owns
  // its work arms it and gives it its action.
  Platform::Timer Timer1;  // documents opened from the desktop
  Platform::Timer Timer2;  // the update check at launch
  Platform::Timer Timer3;  // retries a failed update-check connection
  Platform::Timer Timer4;  // hides the copied-row notice
  Platform::Timer Timer5;
  Platform::Timer Timer7;  // the PNG compression-level offer after a run
  Platform::Timer Timer8;  // empties the temporary PNG folder
  Platform::Timer Timer9;  // a connection time-out that nothing starts
  Platform::Timer Timer10;
  Platform::Timer Timer11;  // starts a run again
  Platform::Timer Timer12;  // shows the drop-spot hint

  // The window's checks of the two configured folders, which show their
  // own messages. Until the window has its checks, a folder counts as not
  // checked, so a caller leaves it alone.
  virtual bool WebFolderPathOK() { return false; }
  virtual bool OptimizerOutputPathOK() { return false; }

 protected:
  // The instance built last is the live one until it goes.
  MainWindowShared();
  virtual ~MainWindowShared();
};
