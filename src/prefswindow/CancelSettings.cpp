// The Cancel button: the controls get back the values they had when the
// window was shown (the snapshot), then the values that have their own
// sources again: the extension list, the JPEG quality and the creator type
// from the store, the date from the last activation, the web folder's
// options and excluded names from its record. Nothing is written.
#include "core/GlobalThings.h"
#include "core/PrefFileItem.h"
#include "core/RunControls.h"
#include "mainwindow/MainWindow.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "prefswindow/PrefsWindow.h"
#include "settings/ControlSnapshot.h"
#include "settings/ExtensionList.h"
#include "settings/FolderOptions.h"
#include "settings/StoredValues.h"

#include <string>

namespace {

constexpr int kFactoryQuality = 70;
// The section an older version wrote the quality under.
constexpr const char* kOlderQualitySection = "JPEG Image Quality Index)";

}  // namespace

void PrefsWindow::CancelPrefButton_Action() {
  CancelButtonPressed = true;
  // Always, whether or not the help switch has run: the button promises
  // to undo the changes.
  ControlSnapshot::Apply(*this, controlValueList);
  ExtensionList::LoadStoredList();
  RestoreStoredQuality();
  SettingsCatalogue::LoadStoredValue("CreatorTypeList");

  RemoveExtension.SetEnabled(false);
  if (const int row = FileExtensions.ListIndex(); row >= 0) FileExtensions.SetSelected(row, false);

  dat = Platform::Date::Now();
  if (Platform::Len(DateYear.Text()) != 4) DateYear.SetText(Platform::Str(dat.Year()));
  // A captured index the popup no longer has leaves it as it is.
  if (DateMonth.ListIndex() != monthIndex && monthIndex >= 0 && monthIndex < DateMonth.ListCount()) {
    DateMonth.SetListIndex(monthIndex);
  }
  if (DateDay.ListIndex() != dayIndex && dayIndex >= 0 && dayIndex < DateDay.ListCount()) {
    DateDay.SetListIndex(dayIndex);
  }

  FolderOptions::ApplyCurrentFolderRecord([this] { AllDefaults(); });
  FolderOptions::RebuildExcludedItems();

  GlobalThings::PrefsWindowVisible = false;
  // In this order, so that the main window's hint line ends enabled.
  MainWindow::instance().SetViewButtonsEnabled();
  GlobalThings::EnableControls();
  Hide();
}

// The stored quality when it is one the slider has (a saved 40 stays 40),
// else the factory 70.
void PrefsWindow::RestoreStoredQuality() {
  std::string stored = GlobalThings::AppPrefs->readItem(GroupBox14.Caption(), "JPEGquality");
  if (stored.empty()) stored = GlobalThings::AppPrefs->readItem(kOlderQualitySection, "JPEGquality");
  const double quality = Platform::Val(stored);
  const bool usable = !stored.empty() && quality >= JPEGquality.Minimum() && quality <= JPEGquality.Maximum();
  JPEGquality.SetValue(usable ? static_cast<int>(quality) : kFactoryQuality);
  QualityValue.SetText(Platform::Str(JPEGquality.Value()));
}
