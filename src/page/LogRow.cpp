#include "page/LogRow.h"

#include "core/GlobalThings.h"
#include "optimizers/RunTotals.h"
#include "platform/files/NameFolding.h"
#include "platform/text/Numbers.h"
#include "platform/ui/ControlLookup.h"
#include "platform/ui/ListBox.h"
#include "settings/PrefsSettings.h"

#include <cmath>

namespace OptimizeModule {
namespace {

constexpr int kLiveScrollPosition = 50000;

void AddRow(const std::string& label, const std::string& savedCell, const std::string& percentCell) {
  auto& log = Platform::ControlOf<Platform::ListBox>("MainWindow", "LogList");
  log.AddRow(label);
  const int row = log.LastIndex();
  log.SetCell(row, 1, savedCell);
  log.SetCell(row, 2, percentCell);
}

void ScrollToNewestRows() {
  if (PrefsSettings::IsOn("LiveScroll"))
    Platform::ControlOf<Platform::ListBox>("MainWindow", "LogList").SetScrollPosition(kLiveScrollPosition);
}

}  // namespace

std::string SavedBytesCell(std::int64_t saving) {
  std::string cell = Platform::Str(saving);
  if (cell.size() < 6) cell.insert(0, 6 - cell.size(), ' ');
  return cell;
}

std::string PercentCell(std::int64_t percent) { return (percent < 10 ? " " : "") + Platform::Str(percent); }

std::int64_t PercentSaved(std::int64_t saving, std::int64_t original) {
  if (saving <= 0 || original <= 0) return 0;
  return std::llround(static_cast<long double>(saving) * 100 / original);
}

void AddLogRow(PageCall& call) {
  // Nothing new stands at the output: the row says so and counts nothing.
  if (call.outcome == OutputOutcome::NotSaved) {
    AddRow(call.logLabel, "(not saved)", " 0");
    return;
  }
  if (call.outcome == OutputOutcome::NameClash) {
    AddRow(call.logLabel, "(not saved: case clash)", " 0");
    return;
  }
  if (GlobalThings::noHandling) {
    AddRow(call.logLabel, "(excluded)", " 0");
    return;
  }
  if (call.tooLargeToOptimize) {
    AddRow(call.logLabel, "(too large)", " 0");
    ScrollToNewestRows();
    return;
  }
  if (call.jpegOff || call.pngOff) call.newLength = call.origLength;
  std::int64_t saving = call.origLength - call.newLength;
  const std::int64_t percent = PercentSaved(saving, call.origLength);
  if (saving < 0) saving = 0;
  std::string savedCell = (call.jpegOff || call.pngOff) ? "(cancelled)" : SavedBytesCell(saving);
  std::string percentCell = PercentCell(percent);
  if (call.outcome == OutputOutcome::SourceCopy) {
    // The source stands there unchanged: nothing was saved.
    saving = 0;
    savedCell = SavedBytesCell(0);
    percentCell = PercentCell(0);
  }
  if (!call.doText && !call.isImage) savedCell = "(cancelled)";
  totalSaved += saving;
  AddRow(call.logLabel, savedCell, percentCell);
  ScrollToNewestRows();
}

void DeleteStrayOutput() {
  const Platform::FolderItemPtr& output = GlobalThings::OptFile;
  if (!output || Platform::NamesMatchIgnoringCase(output->Name(), GlobalThings::PageName)) return;
  if (output->Exists() && !output->Directory()) output->Delete();
}

}  // namespace OptimizeModule
