// The wizard's frame: its handlers, the step caption, the Back moves and
// Quit.
#include "update/Welcome.h"

#include "core/AppResources.h"
#include "core/GlobalThings.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/QuitRequest.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "platform/ui/CloseRequests.h"
#include "update/WelcomeLayout.h"

Welcome::Welcome() : SingleWindow(WelcomeLayout::Settings(), WelcomeLayout::Controls()) {
  BindHandlers();
  // No close box and no cancel button: a close the window manager asks for
  // is refused, so the user is never left without a window. The quit still
  // closes the wizard.
  Platform::RunOnCloseRequests(*this, [] {});
}

void Welcome::BindHandlers() {
  Canvas1.Paint = [this](Platform::Graphics& g) { Canvas1_Paint(g); };
  Attention.Open = [this] {
    Attention.SetTextSize(12);
    Attention.SetBold(true);
  };
  PagePanel1.Open = [this] { PagePanel1.SetValue(0); };
  for (Platform::StaticText* label : {&ChosenWebFolder, &ChosenOutputFolder, &Settings, &Note})
    label->Open = [label] { label->SetTextSize(11); };
  Intro4.Open = [this] { Intro4.SetTextSize(13); };
  QuitButton.Action = [this] { QuitButton_Action(); };
  BackButton.Action = [this] { BackButton_Action(); };
  NextButton.Action = [this] { NextButton_Action(); };
  BrowseButton.Action = [this] { BrowseButton_Action(); };
  RadioButton1.Action = [this] { RadioButton1_Action(); };
  RadioButton2.Action = [this] { RadioButton2_Action(); };
  RadioButton3.Action = [this] { RadioButton3_Action(); };
}

void Welcome::Canvas1_Paint(Platform::Graphics& g) { g.DrawPicture(AppResources::OptHeader(), 0, 0); }

void Welcome::MoveToPage(int page) {
  const std::string leaving = Platform::Str(PagePanel1.Value() + 1);
  const std::string entering = Platform::Str(page + 1);
  PagePanel1.SetValue(page);
  Attention.SetText(Platform::ReplaceB(Attention.Text(), leaving, entering));
}

void Welcome::QuitButton_Action() { QuitWithoutPrefs(); }

void Welcome::QuitWithoutPrefs() {
  MainWindow::instance().DontWritePrefs = true;
  MainWindowQuit::RequestQuit();
}

// Back undoes only part of what Next did; a later Next meets the rest.
void Welcome::BackButton_Action() {
  switch (PagePanel1.Value()) {
    case 1:
      MoveToPage(0);
      BackButton.SetEnabled(false);
      BrowseButton.SetVisible(false);
      GlobalThings::thisWebFolderPath.clear();
      break;
    case 2:
      MoveToPage(1);
      BrowseButton.SetVisible(true);
      ForgetOutputFolder();
      break;
    case 3:
      MoveToPage(2);
      break;
    case 4:
      MoveToPage(3);
      NextButton.SetCaption("&Next");
      QuitButton.SetEnabled(true);
      break;
    default:
      break;
  }
}

void Welcome::ForgetOutputFolder() {
  GlobalThings::OptimizerOutputPath.clear();
  destination1 = nullptr;
  destination2 = nullptr;
  tempDest.clear();
}
