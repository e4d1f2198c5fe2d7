// Binds the handlers that keep, load and clear the settings: Save, Cancel, the
// defaults, the file extension list and the excluded items.
#include "prefswindow/PrefsWindow.h"

// Each handler is a lambda capturing this, so every event calls back into this window. Assigning
// replaces any handler bound earlier to that event.
void PrefsWindow::BindSettingsHandlers() {
  SavePrefButton.Action = [this] { SavePrefButton_Action(); };
  CancelPrefButton.Action = [this] { CancelPrefButton_Action(); };
  DefaultPrefButton.Action = [this] { DefaultPrefButton_Action(); };
  FileExtensions.Open = [this] { FileExtensions_Open(); };
  FileExtensions.Change = [this] { FileExtensions_Change(); };
  // Open handlers run in the layout's creation order when the window opens, not in the order they
  // are bound here.
  RemoveExtension.Open = [this] { RemoveExtension_Open(); };
  RemoveExtension.MouseEnter = [this] { RemoveExtension_MouseEnter(); };
  RemoveExtension.Action = [this] { RemoveExtension_Action(); };
  ExcludedItems.Change = [this] { ExcludedItems_Change(); };
  ExcludeFileButton.Open = [this] { ExcludeFileButton_Open(); };
  ExcludeFileButton.MouseEnter = [this] { ExcludeFileButton_MouseEnter(); };
  ExcludeFileButton.Action = [this] { ExcludeFileButton_Action(); };
  // Unlike the file button, the folder button gets only an Action: no Open or MouseEnter handler
  // is bound for it.
  ExcludeFolderButton.Action = [this] { ExcludeFolderButton_Action(); };
  RemoveItem.Open = [this] { RemoveItem_Open(); };
  RemoveItem.MouseEnter = [this] { RemoveItem_MouseEnter(); };
  RemoveItem.Action = [this] { RemoveItem_Action(); };
}
