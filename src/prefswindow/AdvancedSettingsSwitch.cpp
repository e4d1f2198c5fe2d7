// The "Show Advanced Settings" switch: it shows or hides the less common
// settings, here and in the main window at once. It only changes what is
// on screen; a hidden control keeps its value and goes on acting.
#include "mainwindow/MainWindow.h"
#include "prefswindow/PrefsWindow.h"

namespace {

constexpr int kOptionsHeightShown = 391;
constexpr int kOptionsHeightHidden = 339;
// The exclusion group's left edge in the layout.
constexpr int kExclusionsLeft = 188;

}  // namespace

void PrefsWindow::ShowAdvancedControls_Action() { ApplyAdvancedControlsState(); }

// The main window's folder choice first, then this window's tabs. The
// main window stores that choice under the caption set here.
void PrefsWindow::ApplyAdvancedControlsState() {
  MainWindow& mainWindow = MainWindow::instance();
  const bool shown = ShowAdvancedControls.Value();
  mainWindow.SelectAFolder.SetCaption(shown ? "Fo&lder -" : "Fo&lder");
  mainWindow.doRecursive.SetVisible(shown);
  mainWindow.Canvas2.SetVisible(shown);
  if (shown) {
    // The extension list and the exclusions stand where the layout puts them.
    GroupBox2.SetVisible(true);
    FileExtensions.SetVisible(true);
  }
  GroupBox3.SetVisible(shown);
  if (shown) GroupBox4.SetLeft(kExclusionsLeft);
  GroupBox5.SetVisible(shown);
  ReplaceAmp.SetVisible(shown);
  QualifyURLS.SetVisible(shown);
  GroupBox1.SetHeight(shown ? kOptionsHeightShown : kOptionsHeightHidden);
}
