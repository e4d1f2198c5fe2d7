// The end of a run that was not aborted before it began: the summary rows
// of a plain run over the entire web folder, the status word, a status row
// that says why the Log stayed empty, the History Log block, and the
// window back in its idle state. A failure on the way is reported and the
// window is returned to idle all the same.
#include "core/GlobalThings.h"
#include "core/MainWindowShared.h"
#include "core/RunControls.h"
#include "optimizers/RunTotals.h"
#include "platform/runtime/Thread.h"
#include "platform/text/Date.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "platform/ui/Alert.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ControlLookup.h"
#include "platform/ui/EditField.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/ProgressWheel.h"
#include "platform/ui/PushButton.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/StaticText.h"
#include "run/HistoryLog.h"
#include "run/ProcessThread.h"
#include "run/RunSummary.h"
#include "settings/PrefsSettings.h"

namespace {

constexpr int kEndOfList = 50000;

template <class T>
T& MainControl(const std::string& name) {
  return Platform::ControlOf<T>("MainWindow", name);
}

bool StartsWithHyphen(const std::string& text) { return Platform::Left(text, 1) == "-"; }

// What the Smart Handling mode adds to an empty Log's status row.
std::string SmartHandlingSuffix() {
  if (PrefsSettings::IsOn("DateTime")) return " -";
  if (PrefsSettings::IsOn("DateToday")) return " today -";
  if (PrefsSettings::IsOn("DateDefined")) {
    return " since " + Platform::ControlOf<Platform::StaticText>("PrefsWindow", "RealDateField").Text() + " -";
  }
  return " in size -";
}

void AddSummaryRows(Platform::ListBox& log) {
  log.AddRow("");
  log.AddRow("Original Total Size (Web Files): " + Platform::Str(OptimizeModule::webSize) +
             "   Total Bytes Saved & Percentage Saved: ");
  log.SetCell(log.LastIndex(), 1, Platform::Str(OptimizeModule::totalSaved));
  log.SetCell(log.LastIndex(), 2, Platform::Str(OptimizeModule::totalWebPercent));
  log.AddRow("");
  log.AddRow("Average load and display time of your site is " +
             Platform::Str(RunSummary::SpeedFigure(OptimizeModule::totalWebPercent)) + "% faster");
  log.SetCellBold(log.LastIndex(), 0, true);
  log.AddRow("");
}

void LayOutLog(Platform::ListBox& log) {
  log.SetColumnAlignment(1, Platform::Alignment::Right);
  log.SetColumnAlignment(2, Platform::Alignment::Right);
  log.SetColumnAlignmentOffset(1, -1);
  log.SetColumnAlignmentOffset(2, -3);
  MainWindowShared::Live().LogSorting = true;
  log.SetColumnSortDirection(0, Platform::ListBox::SortDirection::Ascending);
  log.SetColumnSortDirection(1, Platform::ListBox::SortDirection::Descending);
  log.SetColumnSortDirection(2, Platform::ListBox::SortDirection::Descending);
  log.SetVisible(true);
  log.SetHeading(0, "File");
}

// The one row of an empty Log, saying why it is empty.
void AddEmptyLogRow(Platform::ListBox& log, const std::string& level, const std::string& suffix) {
  GlobalThings::EnableControls();
  const bool singleFile = MainControl<Platform::RadioButton>("SelectAFile").Value();
  log.AddRow(singleFile ? "- " + GlobalThings::WebFolderName + GlobalThings::sep + level : "- ");
  const auto& smartHandling = MainControl<Platform::CheckBox>("SmartHandlingOn");
  const bool smartHandlingInEffect = smartHandling.Value() && smartHandling.Enabled();
  const bool stopped = MainWindowShared::Live().StopButtonPressed;
  auto& status = MainControl<Platform::StaticText>("CurrentProcessString");
  if (smartHandlingInEffect) {
    if (stopped) {
      log.SetCell(0, 0, "- Aborted by user");
      status.SetText("Aborted");
    } else {
      const bool jpeg = PrefsSettings::IsOn("OptimizeJPEGimages");
      const bool png = PrefsSettings::IsOn("OptimizePNGimages");
      const std::string cause = jpeg && png     ? "Smart Handling is on"
                                : !jpeg && !png ? "Optimizing JPEG and PNG Images is off"
                                : !jpeg         ? "Optimizing JPEG Images is off"
                                                : "Optimizing PNG Images is off";
      log.SetCell(0, 0, "- " + cause + ". No files have been changed" + suffix);
    }
  } else if (!stopped && !singleFile) {
    log.SetCell(0, 0, "- No web files were found -");
    status.SetText("Aborted");
  }
}

// The Log pane after a finish: the hint, the Log's buttons and
// the counters.
void ShowIdleLog(Platform::ListBox& log, int rowCount, bool noFilesAvailable) {
  MainWindowShared& window = MainWindowShared::Live();
  auto& hints = MainControl<Platform::StaticText>("Hints");
  hints.SetText("Select the line in the Log that refers to the file you want to view.");
  if (rowCount == 1 && StartsWithHyphen(log.Cell(0, 0))) {
    hints.SetText("No Log lines available for selection.");
    hints.SetEnabled(true);
  }
  if (!MainControl<Platform::RadioButton>("SelectAFile").Value()) {
    MainControl<Platform::CheckBox>("SmartHandlingOn").SetEnabled(true);
  }
  if (!noFilesAvailable) {
    auto& hideButton = MainControl<Platform::PushButton>("HideButton");
    hideButton.SetEnabled(true);
    hideButton.SetCaption("Hi&de Current Log");
  }
  auto& processing = MainControl<Platform::StaticText>("FilesProcessingNumber");
  auto& total = MainControl<Platform::StaticText>("FilesTotalNumber");
  auto& codeField = MainControl<Platform::EditField>("CodeField");
  if (Platform::SameText(processing.Text(), total.Text()) && codeField.Visible()) {
    codeField.SetVisible(false);
    log.SetFocus();
    if (log.SelCount() == 1) MainControl<Platform::PushButton>("ViewButton").SetEnabled(true);
  }
  processing.SetText("");
  total.SetText("");
  MainControl<Platform::StaticText>("van").SetVisible(false);
  MainControl<Platform::StaticText>("CurrentProcess").SetText("Status:");
  GlobalThings::noHandling = false;
  window.savedSavePath = GlobalThings::savePath;
  if (rowCount == 0 && Platform::InStr(log.Cell(0, 0), "No files have been changed") > 0) {
    hints.SetText("Smart Handling is on. No files needed to be optimized because no files have been changed.");
  }
}

// The idle state every finish ends in, also one that failed: no stop or
// synchroniser flag, nothing processing, the Stop button off, the PNG
// folder to be emptied, the controls enabled.
void ReturnToIdle() {
  MainWindowShared& window = MainWindowShared::Live();
  window.StopButtonPressed = false;
  GlobalThings::isDupSmartHandling = false;
  window.Timer8.SetMode(Platform::TimerMode::Single);
  OptimizeModule::totalLevels = 0;
  MainControl<Platform::PushButton>("StopProcessButton").SetEnabled(false);
  GlobalThings::IsProcessing = false;
  GlobalThings::EnableControls();
}

}  // namespace

void ProcessThread::FinishProcess() {
  try {
    const Platform::Date completion = Platform::Date::Now();
    MainControl<Platform::ProgressWheel>("ProgressWheel1").SetVisible(false);
    const std::string suffix = SmartHandlingSuffix();
    MainWindowShared& window = MainWindowShared::Live();
    // A run that was stopped or failed starts no new run, whatever its
    // files asked for on the way.
    if (window.StopButtonPressed || window.SaveOptFileError) window.Timer11.SetMode(Platform::TimerMode::Off);
    Platform::ListBox& log = MainControl<Platform::ListBox>("LogList");

    if (log.ListCount() > 0) {
      OptimizeModule::totalPercent = RunSummary::WholePercent(OptimizeModule::totalSaved, OptimizeModule::origSize);
      OptimizeModule::totalWebPercent = RunSummary::WholePercent(OptimizeModule::totalSaved, OptimizeModule::webSize);
      if (MainControl<Platform::RadioButton>("SelectWebFolder").Value() &&
          !MainControl<Platform::CheckBox>("SmartHandlingOn").Value() && !GlobalThings::isDupSmartHandling) {
        AddSummaryRows(log);
        window.Timer7.SetMode(Platform::TimerMode::Single);
      }
    }
    if (OptimizeModule::levelTest) {
      OptimizeModule::levelTest = false;
      Platform::ControlOf<Platform::PopupMenu>("PrefsWindow", "PNGcompressionLevel").SetListIndex(1);
    }

    const int rowCount = log.ListCount();
    LayOutLog(log);
    // A run the program stopped (a file that failed, an output that takes
    // no file) did not finish either, also when no History Log block says so.
    MainControl<Platform::StaticText>("CurrentProcessString")
        .SetText(window.StopButtonPressed || window.SaveOptFileError ? "Aborted" : "Finished");
    auto& bar = MainControl<Platform::ProgressBar>("ProgressBar1");
    bar.SetValue(0);
    bar.SetMaximum(1);

    if (rowCount == 0) {
      AddEmptyLogRow(log, Level, suffix);
      noFilesAvailable = true;
      GlobalThings::DisableControls();
    }
    if (rowCount > 0 && !StartsWithHyphen(log.Cell(0, 0))) HistoryLog::AppendRun(completion, rowCount);

    ShowIdleLog(log, rowCount, noFilesAvailable);
    if (PrefsSettings::IsOn("LiveScroll")) log.SetScrollPosition(kEndOfList);
    ReturnToIdle();
  } catch (...) {
    Platform::RethrowIfUnwinding();
    Platform::MsgBox("An unexpected error occurred while finishing the operation.");
    try {
      ReturnToIdle();
    } catch (...) {
      Platform::RethrowIfUnwinding();
    }
  }
}
