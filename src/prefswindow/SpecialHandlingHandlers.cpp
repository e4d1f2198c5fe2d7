// The Special Handling switches of the Filters tab keep their globals in
// step with the boxes, so the synchroniser and the run see a change at once.
// Unchecking "Do not copy and/or handle hidden files" by hand is asked
// about; the question's action button, "No", keeps it checked.
#include "core/ConfirmModule.h"
#include "core/DialogIcons.h"
#include "core/GlobalThings.h"
#include "prefswindow/PrefsWindow.h"

void PrefsWindow::NotCopyInvisibleFiles_Action() {
  if (NotCopyInvisibleFiles.Value()) {
    GlobalThings::CopyHiddenFiles = false;
    return;
  }
  if (Visible() && !CancelButtonPressed) {
    if (ConfirmModule::Confirm("Are you sure you want to do this?", "", "No", "Yes", DialogIcons::kCautionIcon)) {
      // Checking it again runs this handler once more, which keeps the global false.
      NotCopyInvisibleFiles.SetValue(true);
      return;
    }
  }
  GlobalThings::CopyHiddenFiles = true;
}

void PrefsWindow::NotOptimizeSpecialFiles_Action() {
  GlobalThings::notOptimize_Files = NotOptimizeSpecialFiles.Value();
}
