// The main window's section of the preferences file and the window events
// that keep its geometry in step. Keys named after a control are the
// control's caption as the program set it, "&" included, so a caption that
// changes (the folder radio button's) changes its key.
#include "core/GlobalThings.h"
#include "core/PrefFileItem.h"
#include "core/PrefsWindowLink.h"
#include "mainwindow/MainWindow.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Alert.h"

#include <cstdint>
#include <exception>
#include <string>
#include <utility>

namespace {

constexpr const char* kSection = "General Preferences";

}  // namespace

void MainWindow::WriteMainPrefs() {
  PrefFileItem& store = *GlobalThings::AppPrefs;
  const bool reset = GlobalThings::ResetPrefs;
  // A pending reset gives the configuration up: the next start runs the
  // configuration wizard.
  store.writeItemString(kSection, "Current Web Folder Path", reset ? "" : GlobalThings::thisWebFolderPath);
  store.writeItemString(kSection, "Optimizer Output Path", reset ? "" : GlobalThings::OptimizerOutputPath);
  store.writeItemString(kSection, "Current Web Folder Name", reset ? "" : GlobalThings::WebFolderName);
  store.writeItemBoolean(kSection, SmartHandlingOn.Caption(), reset ? false : SmartHandlingOn.Value());
  store.writeItemString(kSection, "OptimizeWebFolder", reset ? "" : OptimizeWebFolder.Text());
  // Every web folder's option record goes with the configuration.
  if (reset) store.writeItemString("Optimization Options", "Options", "");

  store.writeItemString(kSection, "Log Folder Path", GlobalThings::LogPath);
  store.writeItemBoolean(kSection, SelectAFile.Caption(), SelectAFile.Value());
  store.writeItemBoolean(kSection, SelectAFolder.Caption(), SelectAFolder.Value());
  store.writeItemBoolean(kSection, SelectWebFolder.Caption(), SelectWebFolder.Value());
  store.writeItemBoolean(kSection, doRecursive.Caption(), doRecursive.Value());

  Platform::Window& prefs = PrefsWindowLink::Window();
  const auto& directConnect = prefs.Find<Platform::CheckBox>("directConnect");
  store.writeItemBoolean(kSection, directConnect.Caption(), directConnect.Value());
  store.writeItemBoolean(kSection, "ShowAdvancedPrefs", prefs.Find<Platform::CheckBox>("ShowAdvancedControls").Value());

  const std::pair<const char*, std::int64_t> numbers[] = {
      {"WindowHeight", Height()},
      {"WindowWidth", Width()},
      {"WindowLeft", Left()},
      {"WindowTop", Top()},
      {"HTMLViewerTop", GlobalThings::ViewerTop},
      {"HTMLViewerLeft", GlobalThings::ViewerLeft},
      {"HTMLViewerWidth", GlobalThings::ViewerWidth},
      {"HTMLViewerHeight", GlobalThings::ViewerHeight},
      {"ImageViewerTop", GlobalThings::iViewerTop},
      {"ImageViewerLeft", GlobalThings::iViewerLeft},
  };
  for (const auto& [key, value] : numbers) store.writeItemString(kSection, key, Platform::Str(value));

  SavePrefsFile();
}

namespace {

// A settings file that could not be written is lost work: say so.
void ReportUnsavedPreferences() {
  const PrefFileItem* store = GlobalThings::AppPrefs;
  if (store != nullptr && store->readOnlyFile()) {
    Platform::MsgBox(ReadOnlyPreferencesNotice(*store));
    return;
  }
  Platform::MsgBox("Could not save the preferences file \"" +
                   (store != nullptr && store->fileInfo ? store->fileInfo->NativePath() : std::string()) + "\".");
}

}  // namespace

void MainWindow::SavePrefsFile() {
  if (!GlobalThings::AppPrefs->putText()) ReportUnsavedPreferences();
}

// The position goes into the store only; the file is rewritten at quit.
void MainWindow::Event_Moved() {
  if (!hasOpened) return;
  GlobalThings::AppPrefs->writeItemString(kSection, "WindowLeft", Platform::Str(Left()));
  GlobalThings::AppPrefs->writeItemString(kSection, "WindowTop", Platform::Str(Top()));
  Platform::Window& prefs = PrefsWindowLink::Window();
  prefs.SetLeft(Left());
  prefs.SetTop(Top() + PrefsWindowLink::kBelowMainWindowTop);
}

void MainWindow::Event_Resizing() { FitOutputPathString(); }

void MainWindow::FitOutputPathString() {
  OutputPathString.SetWidth(OutputPathString.StringWidth(OutputPathString.Text()) + 10);
}

// The stored size is applied before the path is known, so the label is
// fitted again whenever its text changes.
void MainWindow::ShowOutputPath() {
  OutputPathString.SetText(GlobalThings::OptimizerOutputPath);
  FitOutputPathString();
}

// Taking the press lets its release reach the window.
bool MainWindow::Event_MouseDown(int, int) { return true; }

void MainWindow::Event_MouseUp(int, int) { LogList.SetHeadingIndex(-1); }

// Nothing may leave it: the quit goes on whatever happened.
void MainWindow::WriteMainPrefsAtQuit() {
  try {
    WriteMainPrefs();
  } catch (const std::exception&) {
    ReportUnsavedPreferences();
  }
}
