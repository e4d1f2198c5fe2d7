/*
 * Defines each shared global the header declares, with the empty, 0, false or null start value the
 * header promises; each keeps that value until start-up or some window or worker sets it.
 */
#include "core/GlobalThings.h"

namespace GlobalThings {

std::string thisVersionNumber;
std::string sep;
std::string brk;
std::string crlf;
std::string prefFolderName;
std::string logFolderName;
std::string LogPath;
std::string vol;
std::string theUserName;
bool isXP = false;
// Nothing here makes or deletes the preferences object; the pointer stays null until set, so code
// that runs earlier must check it.
PrefFileItem* AppPrefs = nullptr;

std::string thisWebFolderPath;
std::string WebFolderName;
std::string OptimizerOutputPath;
std::string savePath;
std::string pref3Str;
std::string ExcludedFilesFolders;
// 0 is no valid YYYYMMDD date, so this start value never matches a real Smart Handling date.
std::int32_t DateCheck = 0;
bool notOptimize_Files = false;
bool CopyHiddenFiles = false;

bool MainWindowVisible = false;
bool MainWindowClosed = false;
bool PrefsWindowVisible = false;
bool WelcomeVisible = false;
std::int32_t ViewerTop = 0, ViewerLeft = 0, ViewerWidth = 0, ViewerHeight = 0;
std::int32_t iViewerTop = 0, iViewerLeft = 0;
std::int32_t ManualLeft = 0, ManualTop = 0;
bool smartHandlingStatus = false;

// Null until a file or folder is chosen, so each reader checks before it dereferences.
Platform::FolderItemPtr ChosenFile;
Platform::FolderItemPtr ChosenFolder;
// Both lists start empty; because they are lists, a name with a comma in it stays one entry.
std::vector<std::string> DroppedFiles;
bool FilesDropped = false;
bool draggingItems = false;
std::vector<std::string> droppedItems;
bool recursiveFolder = false;
bool IsProcessing = false;
bool isQuitting = false;
std::int32_t TotalWebFiles = 0;
std::string ItemPath;
bool isDupSmartHandling = false;

std::string PageName;
Platform::FolderItemPtr OptFile;
bool noHandling = false;
bool isCorrupt = false;
bool useMacCode = false;

bool dupReady = false;
bool needsOptimizing = false;
bool writeToEventLog = false;
std::int32_t TotalWebFolderItems = 0;
std::int32_t CountedWebFolderItems = 0;
std::int32_t CountedWebFolderFiles = 0;

bool ResetPrefs = false;
bool noWF = false;
bool abortSetup = false;

bool ManualUpdateCheck = false;
bool searchForUpdate = false;
bool getUpdateVers = false;
// Starts false, so every confirmation has two buttons until a caller sets it; Confirm may leave it
// true after a Cancel, so the caller that set it clears it.
bool ExtraCancelButton = false;

}  // namespace GlobalThings
