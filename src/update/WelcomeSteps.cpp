// What Next does on each of the wizard's pages.
#include "update/Welcome.h"

#include "core/GlobalThings.h"
#include "core/MessageModule.h"
#include "mainwindow/LogListColumns.h"
#include "mainwindow/MainWindow.h"

void Welcome::NextButton_Action() {
  switch (PagePanel1.Value()) {
    case 0:
      NextFromIntroduction();
      break;
    case 1:
      NextFromWebFolder();
      break;
    case 2:
      MoveToPage(3);
      break;
    case 3:
      NextFromConnectionMethod();
      break;
    case 4:
      Finish();
      break;
    default:
      break;
  }
}

// The synchroniser started here ends at once while no Optimizer Output
// path is set; the one Finish starts makes the duplicate.
void Welcome::NextFromIntroduction() {
  MainWindow& mainWindow = MainWindow::instance();
  mainWindow.ChooseWebFolder();
  if (mainWindow.f1 == nullptr) return;
  GlobalThings::thisWebFolderPath = mainWindow.f1->AbsolutePath();
  GlobalThings::WebFolderName = mainWindow.f1->Name();
  LogListColumns::Apply(mainWindow.LogList);
  ChosenWebFolder.SetText(GlobalThings::thisWebFolderPath);
  MoveToPage(1);
  BackButton.SetEnabled(true);
  BrowseButton.SetVisible(true);
  StartDuplication();
}

// The page moves first; a failure to make the folder moves back.
void Welcome::NextFromWebFolder() {
  MoveToPage(2);
  BackButton.SetEnabled(true);
  BrowseButton.SetVisible(false);
  MakeOutputPath();
}

void Welcome::NextFromConnectionMethod() {
  if (!RadioButton1.Value() && !RadioButton2.Value() && !RadioButton3.Value()) {
    MessageModule::Message("Please select your Internet connection method.", "", "", 0);
    return;
  }
  MoveToPage(4);
  const std::string outputPath = destination1 ? destination1->AbsolutePath() : "";
  const std::string& brk = GlobalThings::brk;
  Settings.SetText("Web folder path:" + brk + GlobalThings::thisWebFolderPath + brk + "Output path:" + brk +
                   outputPath + brk + "Internet connection: " + connectionMethod);
  NextButton.SetCaption("&Finish");
  QuitButton.SetEnabled(false);
}
