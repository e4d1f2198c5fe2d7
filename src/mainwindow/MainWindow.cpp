/*
 * Builds the main window from the layout's settings and controls, then sets each timer's period
 * and attaches handlers to the controls, timers and menu commands. The timer, input-kind, drop,
 * smart-handling and help-tag bindings are separate steps. BindOwnHandlers covers the window's
 * labels, buttons, Log list, report pane and resize canvas. A close request goes to
 * HideAtUsersRequest, so closing hides the window. The Open handlers here only set text sizes,
 * positions, visibility and text that the layout leaves as it is.
 */
#include "mainwindow/MainWindow.h"

#include "core/AppResources.h"
#include "core/GlobalThings.h"
#include "mainwindow/MainWindowLayout.h"
#include "platform/ui/CloseRequests.h"
#include "platform/ui/Graphics.h"

#include <utility>

namespace {

const char* const kOutputPathTag =
    "You can change the output path by choosing 'Relocate Optimizer Output Folder' from the Configure menu. Do not "
    "move the Optimizer Output folder manually!";

// The item counter stands one pixel below the status line once the window
// is open, in a smaller size.
constexpr int kCounterTop = 319;
constexpr int kCounterTextSize = 10;

}  // namespace

// Handlers are attached in the constructor, so each control already forwards its events to this
// window's members once construction ends.
MainWindow::MainWindow() : SingleWindow(MainWindowLayout::Settings(), MainWindowLayout::Controls()) {
  SetTimerPeriods();
  BindOwnHandlers();
  BindTimerActions();
  BindInputKindHandlers();
  BindDropHandlers();
  BindSmartHandlingHandlers();
  BindHelpTagHandlers();
  AddMenuHandlers();
  Platform::RunOnCloseRequests(*this, [this] { HideAtUsersRequest(); });
}

void MainWindow::SetTimerPeriods() {
  // Periods are in milliseconds. For example, Timer1 runs every 500 and Timer9 every 30000.
  // Timer4's 300 here is replaced by kCopiedNoticeMilliseconds after a Log line is copied. No
  // period is set for a Timer6.
  const std::pair<Platform::Timer*, int> periods[] = {
      {&Timer1, 500}, {&Timer2, 100},   {&Timer3, 5000},   {&Timer4, 300},  {&Timer5, 10000}, {&Timer7, 3000},
      {&Timer8, 300}, {&Timer9, 30000}, {&Timer10, 10000}, {&Timer11, 300}, {&Timer12, 300},
  };
  for (const auto& [timer, period] : periods) timer->SetPeriod(period);
}

void MainWindow::BindOwnHandlers() {
  // Each lambda captures this and forwards to the member of the same name. The list and
  // report-pane events that answer a bool pass the member's answer straight back.
  LogLineCopied.Open = [this] { LogLineCopied_Open(); };
  VersionNumber.Open = [this] { VersionNumber_Open(); };
  PrintField.Open = [this] { PrintField_Open(); };
  CurrentProcess.Open = [this] { CurrentProcess_Open(); };
  FilesProcessingNumber.Open = [this] { FilesProcessingNumber_Open(); };
  van.Open = [this] { van_Open(); };
  FilesTotalNumber.Open = [this] { FilesTotalNumber_Open(); };
  CurrentProcessString.Open = [this] { CurrentProcessString_Open(); };
  OutputPathString.MouseEnter = [this] { OutputPathString_MouseEnter(); };
  WindowsMenuLine.Open = [this] { WindowsMenuLine_Open(); };
  SelectButton.Action = [this] { SelectButton_Action(); };
  StopProcessButton.Action = [this] { StopProcessButton_Action(); };
  // HideButton_Open is bound even though it does nothing, so the caption and the disabled state
  // stay as the layout made them.
  HideButton.Open = [this] { HideButton_Open(); };
  HideButton.Action = [this] { HideButton_Action(); };
  HistoryLogButton.Action = [this] { HistoryLogButton_Action(); };
  LogList.Open = [this] { LogList_Open(); };
  LogList.Change = [this] { LogList_Change(); };
  LogList.DoubleClick = [this] { LogList_DoubleClick(); };
  LogList.DragRow = [this](Platform::ListBox::DragItem& drag, int row) { return LogList_DragRow(drag, row); };
  LogList.HeaderPressed = [this](int column) { return LogList_HeaderPressed(column); };
  LogList.SortColumn = [this](int column) { return LogList_SortColumn(column); };
  LogList.ConstructContextualMenu = [this](Platform::MenuItem& base, int x, int y) {
    return LogList_ConstructContextualMenu(base, x, y);
  };
  LogList.ContextualMenuAction = [this](Platform::MenuItem& hitItem) { return LogList_ContextualMenuAction(hitItem); };
  CodeField.Open = [this] { CodeField_Open(); };
  CodeField.MouseEnter = [this] { CodeField_MouseEnter(); };
  CodeField.MouseExit = [this] { CodeField_MouseExit(); };
  CodeField.MouseDown = [this](int x, int y) { return CodeField_MouseDown(x, y); };
  ViewButton.Action = [this] { ViewButton_Action(); };
  Canvas1.Open = [this] { Canvas1_Open(); };
  Canvas1.Paint = [this](Platform::Graphics& g) { Canvas1_Paint(g); };
}

void MainWindow::AddMenuHandlers() {
  // The keys are the menu items' names, the same names MenuBarItem looks up. Each command returns
  // its member's bool unchanged.
  AddMenuHandler("ConfigureChangeLocationofVeskOutputFolder",
                 [this] { return _ConfigureChangeLocationofVeskOutputFolder_Action(); });
  AddMenuHandler("ConfigureResetPreferencesFile", [this] { return _ConfigureResetPreferencesFile_Action(); });
  AddMenuHandler("FilePurgeLog", [this] { return _FilePurgeLog_Action(); });
  AddMenuHandler("FileSaveCurrentLog", [this] { return _FileSaveCurrentLog_Action(); });
  AddMenuHandler("ExtraShowUpdateSyncLog", [this] { return _ExtraShowUpdateSyncLog_Action(); });
  AddMenuHandler("ConfigureChooseNewWebFolder", [this] { return _ConfigureChooseNewWebFolder_Action(); });
  AddMenuHandler("ExtraSynchronizeDuplicateWebFolder", [this] { return _ExtraSynchronizeDuplicateWebFolder_Action(); });
  AddMenuHandler("ExtraRefreshDuplicateWebFolder", [this] { return _ExtraRefreshDuplicateWebFolder_Action(); });
  AddMenuHandler("ExtraOptions", [this] { return _ExtraOptions_Action(); });
}

// The copied-notice label is set to 11 points, the same size as the status labels.
void MainWindow::LogLineCopied_Open() { LogLineCopied.SetTextSize(11); }

void MainWindow::VersionNumber_Open() { VersionNumber.SetText("v " + GlobalThings::thisVersionNumber); }

// PrintField only carries the text that Save Current Log writes, so it stays hidden.
void MainWindow::PrintField_Open() { PrintField.SetVisible(false); }

void MainWindow::CurrentProcess_Open() { CurrentProcess.SetTextSize(11); }

void MainWindow::FilesProcessingNumber_Open() {
  // The three counter labels share kCounterTop and kCounterTextSize, so they line up on one row.
  FilesProcessingNumber.SetTop(kCounterTop);
  FilesProcessingNumber.SetTextSize(kCounterTextSize);
}

void MainWindow::van_Open() {
  van.SetTop(kCounterTop);
  van.SetTextSize(kCounterTextSize);
}

void MainWindow::FilesTotalNumber_Open() {
  FilesTotalNumber.SetTop(kCounterTop);
  FilesTotalNumber.SetTextSize(kCounterTextSize);
}

void MainWindow::CurrentProcessString_Open() { CurrentProcessString.SetTextSize(11); }

// A long path cut off at the right edge is shown whole while the pointer
// rests on it.
void MainWindow::OutputPathString_MouseEnter() {
  FitOutputPathString();
  // The help tag appears only while the HelpWindowInfo box is checked; otherwise the tag is set to
  // empty text.
  OutputPathString.SetHelpTag(HelpWindowInfo.Value() ? kOutputPathTag : "");
}

void MainWindow::WindowsMenuLine_Open() { WindowsMenuLine.SetVisible(false); }

// The resize grip in the corner, which nothing shows.
void MainWindow::Canvas1_Open() { Canvas1.SetVisible(false); }

// Draws the resizebox picture at the canvas origin. Canvas1_Open hides the canvas, so this has an
// effect only if something shows the canvas again.
void MainWindow::Canvas1_Paint(Platform::Graphics& g) { g.DrawPicture(AppResources::resizebox(), 0, 0); }
