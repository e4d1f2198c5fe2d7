// The file extension list of the Filters tab: loading, removing a row (never
// one of the first eight), the once-per-launch check against the factory
// list, and clearing the selections of both lists of the tab.
#include "core/ConfirmModule.h"
#include "core/MessageModule.h"
#include "prefswindow/PrefsWindow.h"
#include "settings/ExtensionList.h"
#include "settings/FileNameTests.h"
#include "settings/PrefsSettings.h"
#include "settings/SettingsCatalogue.h"

#include <string>

namespace {

// The first eight rows cannot be removed.
constexpr int kFixedRows = 8;

}  // namespace

// Replaces the rows with the stored list each time the list box opens.
void PrefsWindow::FileExtensions_Open() { ExtensionList::LoadStoredList(); }

void PrefsWindow::FileExtensions_Change() {
  // Change only enables the button; clearing the selection does not disable it here.
  if (FileExtensions.ListIndex() >= 0) RemoveExtension.SetEnabled(true);
}

void PrefsWindow::RemoveExtension_Action() {
  // Removes the first selected row from index 8 on and stops there. The list allows one selection,
  // so at most one row goes.
  for (int row = kFixedRows; row < FileExtensions.ListCount(); ++row) {
    if (FileExtensions.Selected(row)) {
      FileExtensions.RemoveRow(row);
      break;
    }
  }
  // A selection among the first eight rows gets a message and disables the button. The bound on
  // ListCount covers a list shorter than eight rows.
  for (int row = 0; row < kFixedRows && row < FileExtensions.ListCount(); ++row) {
    if (!FileExtensions.Selected(row)) continue;
    MessageModule::Message("You may not remove any of the first eight file extensions.",
                           "Instead you may check the checkbox \"" + OptimizeOnlyImages.Caption() +
                               "\" under the Miscellaneous Tab in " + GlobalThings::Prefs() + ".",
                           "", 1);
    RemoveExtension.SetEnabled(false);
    break;
  }
}

void PrefsWindow::RemoveExtension_Open() { SetRemoveExtensionHelpTag(); }
void PrefsWindow::RemoveExtension_MouseEnter() { SetRemoveExtensionHelpTag(); }

void PrefsWindow::SetRemoveExtensionHelpTag() {
  if (!HelpInfo.Value()) return;
  RemoveExtension.SetHelpTag(RemoveExtension.Enabled()
                                 ? "Remove a selected file extension from the list. To select a file extension, you "
                                   "click on it. If you click outside the list, you deselect it. You may not remove "
                                   "any of the first eight file extensions."
                                 : "Currently disabled because no file extension has been selected in the list.");
}

void PrefsWindow::SetDefaultFileExtensions() {
  // The flag is set before the check, so the question is asked at most once per run, even when the
  // user keeps the changes.
  if (extensionWarning) return;
  extensionWarning = true;
  if (ExtensionList::UpToDate(PrefsSettings::ListRows("FileExtensions"))) return;
  // Confirm is true for the action button, "Restore Default Listing". "Keep My Changes" returns
  // false and leaves the rows untouched.
  if (!ConfirmModule::Confirm("The File Extensions List is not up to date. In case that you have made changes, do "
                              "you want to keep your changes or do you want to restore the default listing?",
                              "This message will only be given once during this session.", "Restore Default Listing",
                              "Keep My Changes", 0)) {
    return;
  }
  // Only the rows on screen are replaced; nothing is stored here.
  FileExtensions.DeleteAllRows();
  for (const std::string& extension : SettingsCatalogue::FactoryExtensions()) FileExtensions.AddRow(extension);
  // Selecting the first row shows the top of the list.
  FileExtensions.SetListIndex(0);
  // Clears the selection again, so no row stays selected after the scroll.
  FileExtensions.SetListIndex(-1);
}

// Clears the selections of both lists of the tab and turns off both remove buttons. FileExtensions
// allows one selection, so only its ListIndex row needs clearing.
void PrefsWindow::ResetExtensionList() {
  RemoveExtension.SetEnabled(false);
  if (const int row = FileExtensions.ListIndex(); row >= 0) FileExtensions.SetSelected(row, false);
  RemoveItem.SetEnabled(false);
  for (int row = 0; row < ExcludedItems.ListCount(); ++row) {
    if (ExcludedItems.Selected(row)) ExcludedItems.SetSelected(row, false);
  }
}
