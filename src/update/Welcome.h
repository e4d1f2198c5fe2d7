// The configuration wizard: shown in place of the main window when the
// program starts without a configured web folder. On five pages it has the
// user choose the web folder, place the Optimizer Output folder and name the
// Internet connection method, then shows a summary; Finish hands over to
// the main window, which duplicates the web folder. It writes no
// preferences: what it gathers stays in the globals and the Preferences
// window until the main window writes them at quit.
//
// There is one, reached by class name ("Welcome") or Welcome::instance(),
// built hidden on first use. Pages are PagePanel1's values 0 to 4; the step
// caption ends in the page number plus one.
#pragma once

#include "platform/files/FolderItem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PagePanel.h"
#include "platform/ui/PushButton.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/Separator.h"
#include "platform/ui/SingleWindow.h"
#include "platform/ui/StaticText.h"

#include <functional>
#include <string>

class Welcome : public Platform::SingleWindow<Welcome> {
 public:
  Platform::Canvas& Canvas1 = Find<Platform::Canvas>("Canvas1");
  Platform::PushButton& QuitButton = Find<Platform::PushButton>("QuitButton");
  Platform::PushButton& BackButton = Find<Platform::PushButton>("BackButton");
  Platform::PushButton& NextButton = Find<Platform::PushButton>("NextButton");
  Platform::Separator& Separator1 = Find<Platform::Separator>("Separator1");
  Platform::PagePanel& PagePanel1 = Find<Platform::PagePanel>("PagePanel1");
  Platform::StaticText& Attention = Find<Platform::StaticText>("Attention");
  Platform::StaticText& Intro1 = Find<Platform::StaticText>("Intro1");
  Platform::StaticText& Intro2 = Find<Platform::StaticText>("Intro2");
  Platform::StaticText& ChosenWebFolder = Find<Platform::StaticText>("ChosenWebFolder");
  Platform::PushButton& BrowseButton = Find<Platform::PushButton>("BrowseButton");
  Platform::StaticText& Intro3 = Find<Platform::StaticText>("Intro3");
  Platform::StaticText& ChosenOutputFolder = Find<Platform::StaticText>("ChosenOutputFolder");
  Platform::StaticText& Intro4 = Find<Platform::StaticText>("Intro4");
  Platform::RadioButton& RadioButton1 = Find<Platform::RadioButton>("RadioButton1");
  Platform::RadioButton& RadioButton2 = Find<Platform::RadioButton>("RadioButton2");
  Platform::RadioButton& RadioButton3 = Find<Platform::RadioButton>("RadioButton3");
  Platform::StaticText& Intro5 = Find<Platform::StaticText>("Intro5");
  Platform::StaticText& Settings = Find<Platform::StaticText>("Settings");
  Platform::StaticText& ExitWizard = Find<Platform::StaticText>("ExitWizard");
  Platform::StaticText& Note = Find<Platform::StaticText>("Note");
  Platform::StaticText& StaticText2 = Find<Platform::StaticText>("StaticText2");

  // The Optimizer Output folder placed on page 1, and the duplicate web
  // folder inside it.
  Platform::FolderItemPtr destination1;
  Platform::FolderItemPtr destination2;
  // The outcome of the folder choice: the chosen folder's path, "default"
  // (the dialog was dismissed) or empty (the user chose to stop).
  std::string tempDest;
  // "Permanent", "Dialup" or "None" once a connection radio was chosen.
  std::string connectionMethod;

  // Creates and starts the duplicate web folder synchroniser with no
  // operation requested; false when no thread could be made. The program
  // installs it at start-up; while none is installed the wizard starts
  // nothing.
  static inline std::function<bool()> StartDupWebFolderThread;

  // The folder work behind page 1 (WelcomeFolders.cpp) and Finish
  // (WelcomeFinish.cpp).
  void ChooseOutputFolder();
  void MakeOutputPath();
  void Finish();

  // The handlers, named as the controls' events are.
  void Canvas1_Paint(Platform::Graphics& g);
  void QuitButton_Action();
  void BackButton_Action();
  void NextButton_Action();
  void BrowseButton_Action();
  void RadioButton1_Action();
  void RadioButton2_Action();
  void RadioButton3_Action();

 private:
  friend class Platform::SingleWindow<Welcome>;
  Welcome();

  void BindHandlers();
  // Shows `page` and turns the caption's step digit of the page shown into
  // that of `page`, replacing only its first occurrence.
  void MoveToPage(int page);
  // The Next steps of each page (WelcomeSteps.cpp).
  void NextFromIntroduction();
  void NextFromWebFolder();
  void NextFromConnectionMethod();
  // Back to page 1 with the folder state emptied, after the Optimizer
  // Output folder could not be made.
  void ReturnToWebFolderPage();
  void ForgetOutputFolder();
  // "Go back if you want to make corrections." and how Finish goes on.
  void SetClosingText();
  // Records the connection method chosen with one of the radios.
  void ChooseConnection(Platform::RadioButton& radio, bool direct, const char* method);
  // Ends the wizard and the program on the user's request, leaving the
  // preferences file as it was.
  void QuitWithoutPrefs();
  // Starts the synchroniser; when no thread can be made, says so and
  // quits, answering false.
  bool StartDuplication();
};
