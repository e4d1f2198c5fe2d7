// The program's shared state: every window, worker thread and module reads
// and writes these globals directly, on the one user-interface thread (the
// workers are fibers that yield only between folder items, so no lock is
// needed). Each starts empty, 0, false or null; the application's Open
// event gives the start-up values.
#pragma once

#include "platform/files/FolderItem.h"

#include <cstdint>
#include <string>
#include <vector>

class PrefFileItem;

namespace GlobalThings {

// Established at start-up.
extern std::string thisVersionNumber;
extern std::string sep;  // path separator; a folder's path ends with it
extern std::string brk;  // CR, the line end of every text the program builds
extern std::string crlf;
extern std::string prefFolderName;  // names the preferences *file*
extern std::string logFolderName;
extern std::string LogPath;
extern std::string vol;
extern std::string theUserName;
extern bool isXP;
extern PrefFileItem* AppPrefs;

// Configured folders and settings kept outside the Preferences window.
extern std::string thisWebFolderPath;
extern std::string WebFolderName;
extern std::string OptimizerOutputPath;
extern std::string savePath;
extern std::string pref3Str;
extern std::string ExcludedFilesFolders;
extern std::int32_t DateCheck;  // the Smart Handling date as YYYYMMDD
extern bool notOptimize_Files;
extern bool CopyHiddenFiles;

// Windows.
extern bool MainWindowVisible;
extern bool MainWindowClosed;
extern bool PrefsWindowVisible;
extern bool WelcomeVisible;
extern std::int32_t ViewerTop, ViewerLeft, ViewerWidth, ViewerHeight;
extern std::int32_t iViewerTop, iViewerLeft;
extern std::int32_t ManualLeft, ManualTop;
extern bool smartHandlingStatus;

// Input and state of a run or an operation on the duplicate web folder.
extern Platform::FolderItemPtr ChosenFile;
extern Platform::FolderItemPtr ChosenFolder;
// Dropped or opened items are kept as a list, so that a comma in a name
// is an ordinary character.
extern std::vector<std::string> DroppedFiles;
extern bool FilesDropped;
extern bool draggingItems;
extern std::vector<std::string> droppedItems;
extern bool recursiveFolder;
extern bool IsProcessing;
extern bool isQuitting;
extern std::int32_t TotalWebFiles;
extern std::string ItemPath;
extern bool isDupSmartHandling;

// Per-file state of the page optimizer.
extern std::string PageName;
extern Platform::FolderItemPtr OptFile;
extern bool noHandling;
extern bool isCorrupt;
extern bool useMacCode;

// Duplicate web folder.
extern bool dupReady;
extern bool needsOptimizing;
extern bool writeToEventLog;
extern std::int32_t TotalWebFolderItems;
extern std::int32_t CountedWebFolderItems;
extern std::int32_t CountedWebFolderFiles;

// Configuration changes.
extern bool ResetPrefs;
extern bool noWF;
extern bool abortSetup;

// Update check and dialogs.
extern bool ManualUpdateCheck;
extern bool searchForUpdate;
extern bool getUpdateVers;
extern bool ExtraCancelButton;

}  // namespace GlobalThings
