// The excluded files and folders of the Filters tab: adding files and a
// folder through the choosers, removing rows, and the remove button's
// state and help tags. The rows reach the web folder's record only by Save.
#include "core/ConfirmModule.h"
#include "core/GlobalThings.h"
#include "core/MainWindowShared.h"
#include "core/MessageModule.h"
#include "core/MyOpenDialogMBS.h"
#include "core/WebFolderLocation.h"
#include "platform/text/Fields.h"
#include "platform/text/Strings.h"
#include "platform/ui/FileDialogs.h"
#include "prefswindow/PrefsWindow.h"
#include "settings/FileNameTests.h"
#include "settings/FolderOptionRecord.h"

#include <string>

namespace {

// Shared by ExcludedItems_Change and RemoveItem_Open as the enabled button's tag.
constexpr const char* kRemoveSelectedTag =
    "Remove selected items from the list. Hold down the Command key (Apple key) for multiple selections.";

// A name with a control character would break the web folder's record.
bool RefusedName(const std::string& name) {
  // Returns true after telling the user, so each caller skips the name instead of adding a row.
  if (FolderOptionRecord::FitsInRecord(name)) return false;
  MessageModule::Message("This item cannot be excluded.",
                         "Its name holds a tab, a line break or another control character.", "", 1);
  return true;
}

}  // namespace

// Adds the chosen files to ExcludedItems by name only, not by path. If the web folder path is not
// usable, the method returns before the dialog is shown.
void PrefsWindow::ExcludeFileButton_Action() {
  MyOpenDialogMBS dialog;
  if (!MainWindowShared::Live().WebFolderPathOK()) return;
  dialog.ShowHiddenFiles = true;
  dialog.PromptText = "Choose one or more files to exclude from being handled.";
  dialog.MultipleSelection = true;
  dialog.ActionButtonLabel = "Choose";
  dialog.CancelButtonLabel = "Cancel";
  dialog.WindowTitle = "Choose File(s)";
  dialog.InitialDirectory = Platform::FolderItem::FromPath(GlobalThings::thisWebFolderPath);
  // The dialog opens 50 pixels right of this window's left edge, level with its top.
  dialog.Left = Left() + 50;
  dialog.Top = Top();
  dialog.ShowDialog();

  // Missing entries, files that no longer exist and folders are skipped without a message.
  for (std::int32_t index = 0; index < dialog.FileCount(); ++index) {
    const Platform::FolderItemPtr file = dialog.Files(index);
    if (file == nullptr || !file->Exists() || file->Directory()) continue;
    const std::string name = file->Name();
    if (RefusedName(name)) continue;
    // The question's action button is the negative one.
    if (GlobalThings::ThisFileOK(file) ||
        !ConfirmModule::Confirm("The file \"" + name + "\" has already been excluded because its extension \"." +
                                    Platform::NthFieldB(name, ".", 2) +
                                    "\" is not included in the File Extensions List." + GlobalThings::brk +
                                    "Do you want to add it anyway?",
                                "", "Cancel", "Add File", 0)) {
      // Reached when the file passes ThisFileOK, or when the user answers "Add File", which makes
      // Confirm return false. For "notes.txt" the question names the extension ".txt".
      ExcludedItems.AddRow(name);
    }
  }
}

// Only the first path the chooser returns is used, and a path that is not a folder is ignored.
void PrefsWindow::ExcludeFolderButton_Action() {
  const std::vector<std::string> chosen =
      Platform::ShowFileDialog({.kind = Platform::FileDialogKind::ChooseFolder,
                                .title = "Choose a Folder",
                                .prompt = "Choose a folder to exclude from being handled.",
                                .initialFolder = GlobalThings::thisWebFolderPath});
  if (chosen.empty()) return;
  const Platform::FolderItemPtr folder = Platform::FolderItem::FromPath(chosen.front());
  if (folder == nullptr || !folder->Directory()) return;
  const std::string name = folder->Name();
  if (RefusedName(name)) return;
  // The match ignores case and uses only the name, so any folder named like the web folder is
  // refused, even one outside it.
  if (Platform::SameText(name, GlobalThings::WebFolderName)) {
    MessageModule::Message("You cannot exclude your entire web folder.", "", "OK", 1);
    return;
  }
  // A folder of the web folder is taken at once; another one only when the
  // user goes on (the question's action button is the negative one).
  if (GlobalThings::IsInsideWebFolder(folder->NativePath()) ||
      !ConfirmModule::Confirm(
          "You have chosen a folder that does not belong to your web folder. Do you want to continue?", "", "Cancel",
          "Continue", 1)) {
    ExcludedItems.AddRow(name);
    // LastIndex is the row just added; bold marks it as a folder, as the list's caption explains.
    ExcludedItems.SetCellBold(ExcludedItems.LastIndex(), 0, true);
  }
}

void PrefsWindow::RemoveItem_Action() {
  // Runs from the last row down, so removing a row never shifts a selected row that has not been
  // visited yet. With rows 1 and 2 selected, a forward pass would move row 2 to index 1 and miss
  // it.
  for (int row = ExcludedItems.ListCount() - 1; row >= 0; --row) {
    if (ExcludedItems.Selected(row)) ExcludedItems.RemoveRow(row);
  }
  // No selection remains after the loop, so the button goes off until ExcludedItems_Change sees a
  // new one.
  RemoveItem.SetEnabled(false);
}

void PrefsWindow::ExcludedItems_Change() {
  // A list with no rows changes neither the button nor any tag.
  if (ExcludedItems.SelCount() > 0) {
    RemoveItem.SetEnabled(true);
    RemoveItem.SetHelpTag(kRemoveSelectedTag);
  } else if (ExcludedItems.ListCount() > 0) {
    RemoveItem.SetEnabled(false);
    // The tag goes on Canvas5, which lies under the disabled button.
    if (HelpInfo.Value())
      Canvas5.SetHelpTag("Currently disabled because no file or folder has been selected in the list.");
  }
}

// Does nothing while help tags are off.
void PrefsWindow::ExcludeFileButton_Open() {
  if (HelpInfo.Value()) {
    ExcludeFileButton.SetHelpTag(
        "To select more than one item, hold down the Command key (Apple key) while selecting.");
  }
}

void PrefsWindow::ExcludeFileButton_MouseEnter() {
  if (HelpInfo.Value()) {
    ExcludeFileButton.SetHelpTag(
        "To select more than one file, hold down the Command key (Apple key) while selecting.");
  }
}

void PrefsWindow::RemoveItem_Open() { SetRemoveItemHelpTag(kRemoveSelectedTag); }

void PrefsWindow::RemoveItem_MouseEnter() {
  SetRemoveItemHelpTag(
      "To remove more than one item from the list, hold down the Command key (Apple key) for multiple selections.");
}

// With help tags off the current tag stays. Otherwise the text depends on whether the button is
// enabled, and enabledTag applies only when it is.
void PrefsWindow::SetRemoveItemHelpTag(const std::string& enabledTag) {
  if (!HelpInfo.Value()) return;
  RemoveItem.SetHelpTag(RemoveItem.Enabled() ? enabledTag
                                             : "Currently disabled because no item has been selected in the list.");
}
