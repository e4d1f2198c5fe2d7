// The main window, in which the user works: the Log, the status and
// progress display, the choice of input, the buttons that start and stop a
// run, and the timers that move deferred work onto the user-interface
// thread. There is one, reached as MainWindow::instance(), built hidden on
// first use. The worker threads and the other windows talk to it only
// through its properties and its controls, which they read and write by
// name at the moment of use; none of them keeps a copy.
#pragma once

#include "core/MainWindowShared.h"
#include "platform/files/FolderItem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/EditField.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/ProgressWheel.h"
#include "platform/ui/PushButton.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/Separator.h"
#include "platform/ui/SingleWindow.h"
#include "platform/ui/StaticText.h"

#include <optional>
#include <string>

// The properties and timers it shares with the layers below it are those
// of MainWindowShared.
class MainWindow : public Platform::SingleWindow<MainWindow>, public MainWindowShared {
 public:
  // The controls, named as every module names them.
  Platform::StaticText& LogLineCopied = Find<Platform::StaticText>("LogLineCopied");
  Platform::StaticText& VersionNumber = Find<Platform::StaticText>("VersionNumber");
  Platform::EditField& PrintField = Find<Platform::EditField>("PrintField");
  Platform::ProgressBar& ProgressBar1 = Find<Platform::ProgressBar>("ProgressBar1");
  Platform::PushButton& StopProcessButton = Find<Platform::PushButton>("StopProcessButton");
  Platform::PushButton& SelectButton = Find<Platform::PushButton>("SelectButton");
  Platform::PushButton& HideButton = Find<Platform::PushButton>("HideButton");
  Platform::PushButton& HistoryLogButton = Find<Platform::PushButton>("HistoryLogButton");
  Platform::StaticText& OptimizeWebFolder = Find<Platform::StaticText>("OptimizeWebFolder");
  Platform::PushButton& PrefButton = Find<Platform::PushButton>("PrefButton");
  Platform::RadioButton& SelectAFile = Find<Platform::RadioButton>("SelectAFile");
  Platform::RadioButton& SelectAFolder = Find<Platform::RadioButton>("SelectAFolder");
  Platform::RadioButton& SelectWebFolder = Find<Platform::RadioButton>("SelectWebFolder");
  Platform::StaticText& CurrentProcess = Find<Platform::StaticText>("CurrentProcess");
  Platform::StaticText& FilesProcessingNumber = Find<Platform::StaticText>("FilesProcessingNumber");
  Platform::StaticText& van = Find<Platform::StaticText>("van");
  Platform::StaticText& FilesTotalNumber = Find<Platform::StaticText>("FilesTotalNumber");
  Platform::StaticText& CurrentProcessString = Find<Platform::StaticText>("CurrentProcessString");
  Platform::StaticText& OutputPath = Find<Platform::StaticText>("OutputPath");
  Platform::StaticText& OutputPathString = Find<Platform::StaticText>("OutputPathString");
  Platform::Separator& WindowsMenuLine = Find<Platform::Separator>("WindowsMenuLine");
  Platform::ListBox& LogList = Find<Platform::ListBox>("LogList");
  Platform::StaticText& Hints = Find<Platform::StaticText>("Hints");
  Platform::CheckBox& SmartHandlingOn = Find<Platform::CheckBox>("SmartHandlingOn");
  Platform::StaticText& SmartModeDisplay = Find<Platform::StaticText>("SmartModeDisplay");
  Platform::EditField& CodeField = Find<Platform::EditField>("CodeField");
  Platform::PushButton& ViewButton = Find<Platform::PushButton>("ViewButton");
  Platform::Separator& Separator1 = Find<Platform::Separator>("Separator1");
  Platform::Separator& Separator2 = Find<Platform::Separator>("Separator2");
  Platform::Separator& Separator3 = Find<Platform::Separator>("Separator3");
  Platform::Separator& Separator4 = Find<Platform::Separator>("Separator4");
  Platform::Canvas& Canvas2 = Find<Platform::Canvas>("Canvas2");
  Platform::Canvas& Canvas1 = Find<Platform::Canvas>("Canvas1");
  Platform::CheckBox& doRecursive = Find<Platform::CheckBox>("doRecursive");
  Platform::ProgressWheel& ProgressWheel1 = Find<Platform::ProgressWheel>("ProgressWheel1");
  Platform::PushButton& SinceButton = Find<Platform::PushButton>("SinceButton");
  Platform::CheckBox& HelpWindowInfo = Find<Platform::CheckBox>("HelpWindowInfo");
  Platform::StaticText& cursorMac = Find<Platform::StaticText>("cursorMac");

  // The items of the window's menu bar, by name; each throws
  // std::out_of_range while the bar has no item of that name.
  Platform::MenuItem& HelpMenu() const { return MenuBarItem("HelpMenu"); }
  Platform::MenuItem& HelpCustomerSupport() const { return MenuBarItem("HelpCustomerSupport"); }
  Platform::MenuItem& UntitledMenu1() const { return MenuBarItem("UntitledMenu1"); }
  Platform::MenuItem& HelpShowManual() const { return MenuBarItem("HelpShowManual"); }
  Platform::MenuItem& HelpQuickStart() const { return MenuBarItem("HelpQuickStart"); }
  Platform::MenuItem& InfoMenu() const { return MenuBarItem("InfoMenu"); }
  Platform::MenuItem& UntitledSeparator() const { return MenuBarItem("UntitledSeparator"); }
  Platform::MenuItem& AppleCheckforUpdate() const { return MenuBarItem("AppleCheckforUpdate"); }
  Platform::MenuItem& AppleAboutQM() const { return MenuBarItem("AppleAboutQM"); }
  Platform::MenuItem& ManageMenu() const { return MenuBarItem("ManageMenu"); }
  Platform::MenuItem& ExtraOptions() const { return MenuBarItem("ExtraOptions"); }
  Platform::MenuItem& UntitledSeparator2() const { return MenuBarItem("UntitledSeparator2"); }
  Platform::MenuItem& ExtraShowUpdateSyncLog() const { return MenuBarItem("ExtraShowUpdateSyncLog"); }
  Platform::MenuItem& OptionsLine() const { return MenuBarItem("OptionsLine"); }
  Platform::MenuItem& ExtraRefreshDuplicateWebFolder() const { return MenuBarItem("ExtraRefreshDuplicateWebFolder"); }
  Platform::MenuItem& UntitledSeparator1() const { return MenuBarItem("UntitledSeparator1"); }
  Platform::MenuItem& ExtraSynchronizeDuplicateWebFolder() const {
    return MenuBarItem("ExtraSynchronizeDuplicateWebFolder");
  }
  Platform::MenuItem& ConfigureMenu() const { return MenuBarItem("ConfigureMenu"); }
  Platform::MenuItem& ConfigureResetPreferencesFile() const { return MenuBarItem("ConfigureResetPreferencesFile"); }
  Platform::MenuItem& UntitledMenu5() const { return MenuBarItem("UntitledMenu5"); }
  Platform::MenuItem& ConfigureChangeLocationofVeskOutputFolder() const {
    return MenuBarItem("ConfigureChangeLocationofVeskOutputFolder");
  }
  Platform::MenuItem& ConfigureChooseNewWebFolder() const { return MenuBarItem("ConfigureChooseNewWebFolder"); }
  Platform::MenuItem& UntitledMenu10() const { return MenuBarItem("UntitledMenu10"); }
  Platform::MenuItem& FileMenu() const { return MenuBarItem("FileMenu"); }
  Platform::MenuItem& FileQuit() const { return MenuBarItem("FileQuit"); }
  Platform::MenuItem& UntitledMenu7() const { return MenuBarItem("UntitledMenu7"); }
  Platform::MenuItem& FilePrintManual() const { return MenuBarItem("FilePrintManual"); }
  Platform::MenuItem& UntitledSeparator0() const { return MenuBarItem("UntitledSeparator0"); }
  Platform::MenuItem& FileSaveCurrentLog() const { return MenuBarItem("FileSaveCurrentLog"); }
  Platform::MenuItem& UntitledMenu8() const { return MenuBarItem("UntitledMenu8"); }
  Platform::MenuItem& FilePurgeLog() const { return MenuBarItem("FilePurgeLog"); }
  Platform::MenuItem& FileMenuLine() const { return MenuBarItem("FileMenuLine"); }
  Platform::MenuItem& FileCloseMainWindow() const { return MenuBarItem("FileCloseMainWindow"); }
  Platform::MenuItem& FileOpenMainWindow() const { return MenuBarItem("FileOpenMainWindow"); }

  // What the window does for the rest of the program. Each comes with the
  // work that owns it and is bound to its control or menu item then; until
  // then nothing calls it.
  void CheckTextLogCodeField();
  void ChooseWebFolder();
  void WriteMainPrefs();
  void IconDroppedFiles();
  void StopProcess();
  void ViewPage();
  void StartProcess();
  void RefreshLog();
  void RelocateOutputFolder();
  void SetViewButtonsEnabled();
  std::string URLencoding(const std::string& text);
  void SelectProcess();
  void HandleDroppedFiles(const Platform::FolderItemPtr& item);
  void RefreshDupFolder();
  // Shows GlobalThings::OptimizerOutputPath in the label, sized to it.
  void ShowOutputPath();

  // The checks of the two configured folders (FolderChecks.cpp). Each shows
  // its own messages and may ask the program to quit; a caller goes on only
  // when it answers true.
  bool WebFolderPathOK() override;
  bool OptimizerOutputPathOK() override;

  // The window's events that keep its geometry and preferences in step
  // (WindowPreferences.cpp). The event loop delivers them; tests call them.
  void Event_Moved() override;
  // Qt reports a resize while the user drags, so every resize is live.
  void Event_Resized() override { Event_Resizing(); }
  void Event_Resizing();
  bool Event_MouseDown(int x, int y) override;
  void Event_MouseUp(int x, int y) override;

  // The window's start-up and its end (OpeningAndClosing.cpp). A close
  // request while the program is not quitting only hides the window.
  bool Event_CancelClose(bool appQuitting) override;
  void Event_Activate() override;
  // Shows the window and marks it shown, whoever asks for it.
  void ShowAndMarkShown();
  // Close Main Window and the window's close box: the window hides, and
  // the first time ever the user learns how it comes back.
  void HideAtUsersRequest();

  // The Configure menu's commands on the Optimizer Output folder and the
  // configuration (FolderChecks.cpp, ConfigurationReset.cpp).
  bool _ConfigureResetPreferencesFile_Action();
  bool _ConfigureChangeLocationofVeskOutputFolder_Action();

 private:
  friend class Platform::SingleWindow<MainWindow>;
  MainWindow();

  void BindOwnHandlers();
  void BindTimerActions();
  void BindInputKindHandlers();
  void BindDropHandlers();
  // Starts the run over GlobalThings::DroppedFiles that a drop or the
  // desktop's documents gathered.
  void StartDroppedRun();
  // A run or an operation on the duplicate web folder is alive.
  bool WorkIsAlive() const;
  // Work is alive, or the Preferences window is open with values not yet
  // saved: dropped items and the desktop's documents start nothing now.
  bool DroppedWorkMustWait() const;
  void ShowSmartHandlingInForce();
  void SetTimerPeriods();
  // The Log row selected last, also when its selection was taken back (a
  // summary row deselects itself), so a double-click still copies it.
  int logRowSelectedLast_ = -1;
  bool deselectingLogRow_ = false;
  // Timer8's emptying of "pngfolder" is under way on a worker OS thread.
  bool emptyingPngFolder_ = false;
  // Rewrites the preferences file from the store, reporting a failure.
  void SavePrefsFile();
  // WriteMainPrefs on the way out: a failure is reported, never raised.
  void WriteMainPrefsAtQuit();
  // The steps of the window's Open (OpeningAndClosing.cpp).
  void ApplyStoredGeometry();
  void HideAndMarkClosed();
  bool OpenOverTheWebFolder();
  bool DuplicateCheckWaitIsOver() const;
  void WaitForDuplicateCheck();
  // Starts an operation on the duplicate web folder with the request flags
  // as they stand; when no thread can be made, shows `failure` and quits.
  bool StartDupWebFolderOperation(const char* failure);
  // The Manage menu's commands: the pane for the report, the request,
  // then the operation (DuplicateFolderCommands.cpp).
  void StartDupFolderCommand(bool& request);
  // Sizes the output-path label to its text.
  void FitOutputPathString();
  // Asks the user for the file or folder of a run; false when cancelled.
  bool AskForRunInput();

  // Viewing the selected Log row's optimized file (ViewLoggedFile.cpp).
  void ShowInBrowserWindow(const Platform::FolderItemPtr& file);
  void ShowInImageWindow(const Platform::FolderItemPtr& file);
  void CapitaliseWebFolderName();

  // The Smart Handling switch, its mode label and the Since button
  // (SmartHandlingControls.cpp), and the help-tag switch, the Recursive box
  // and the pointer over the mode label (HelpTagSwitch.cpp).
  void BindSmartHandlingHandlers();
  void BindHelpTagHandlers();
  std::string ModeLabelClickTag() const;

  // Shows the Preferences window over this one, activated and on `tab`
  // when given, with this window's controls in the busy state meanwhile.
  void OpenPreferences(std::optional<int> tab = std::nullopt);

  void Event_Open() override;
  // Which menu commands of the window the state allows (MenuEnabling.cpp).
  void Event_EnableMenuItems() override;

  // The labels' Open handlers and the output-path label's pointer handler.
  void LogLineCopied_Open();
  void VersionNumber_Open();
  void PrintField_Open();
  void CurrentProcess_Open();
  void FilesProcessingNumber_Open();
  void van_Open();
  void FilesTotalNumber_Open();
  void CurrentProcessString_Open();
  void OutputPathString_MouseEnter();
  void WindowsMenuLine_Open();

  // The handlers of the other controls' events and of the menu commands.
  // Each comes with the work that owns it and is bound then; until then the
  // event does nothing.
  void Timer1_Action();
  void Timer2_Action();
  void Timer3_Action();
  void Timer4_Action();
  void Timer7_Action();
  void Timer8_Action();
  void Timer11_Action();
  void Timer12_Action();
  void StopProcessButton_Open();
  void StopProcessButton_Action();
  void SelectButton_MouseEnter();
  void SelectButton_Action();
  void HideButton_Open();
  void HideButton_Action();
  void HistoryLogButton_Action();
  void PrefButton_Action();
  void SelectAFile_Open();
  void SelectAFile_Action();
  void SelectAFolder_Open();
  void SelectAFolder_Action();
  void SelectWebFolder_Open();
  void SelectWebFolder_Action();
  bool LogList_DragRow(Platform::ListBox::DragItem& drag, int row);
  bool LogList_SortColumn(int column);
  void LogList_Change();
  void LogList_Open();
  void LogList_DoubleClick();
  bool LogList_HeaderPressed(int column);
  bool LogList_ConstructContextualMenu(Platform::MenuItem& base, int x, int y);
  bool LogList_ContextualMenuAction(Platform::MenuItem& hitItem);
  void Hints_Open();
  void Hints_DropObject(const Platform::DroppedItems& items, int action);
  void SmartHandlingOn_Open();
  void SmartHandlingOn_Action();
  void SmartHandlingOn_MouseEnter();
  bool SmartModeDisplay_MouseDown(int x, int y);
  void SmartModeDisplay_MouseUp(int x, int y);
  void SmartModeDisplay_MouseEnter();
  void CodeField_MouseExit();
  void CodeField_MouseEnter();
  bool CodeField_MouseDown(int x, int y);
  void CodeField_Open();
  void ViewButton_Action();
  void Canvas1_Open();
  void Canvas1_Paint(Platform::Graphics& g);
  void doRecursive_Action();
  void doRecursive_Open();
  void doRecursive_MouseEnter();
  void SinceButton_Action();
  void HelpWindowInfo_Action();
  void HelpWindowInfo_Open();
  void HelpWindowInfo_MouseEnter();
  void cursorMac_MouseExit();
  void cursorMac_MouseEnter();
  void AddMenuHandlers();
  bool _FilePurgeLog_Action();
  bool _ExtraSynchronizeDuplicateWebFolder_Action();
  bool _ConfigureChooseNewWebFolder_Action();
  bool _ExtraOptions_Action();
  bool _ExtraRefreshDuplicateWebFolder_Action();
  bool _ExtraShowUpdateSyncLog_Action();
  bool _FileSaveCurrentLog_Action();
};
