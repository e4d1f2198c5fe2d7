// The Info and Help menus: the About, Quick Start and manual windows, each
// one window brought forward however often it is chosen, and Product
// Support, which opens the maker's support page or a prepared mail.
#include "app/App.h"

#include "core/MakerContact.h"
#include "helpwindows/AboutQM.h"
#include "helpwindows/ManualWindow.h"
#include "helpwindows/QuickStart.h"
#include "platform/system/OpenURL.h"
#include "platform/ui/Alert.h"

bool App::_AppleAboutQM_Action() {
  AboutQM::instance().Show();
  return false;
}

bool App::_HelpQuickStart_Action() {
  QuickStart::instance().Show();
  return false;
}

bool App::_HelpShowManual_Action() {
  ManualWindow::instance().Show();
  return false;
}

bool App::_HelpCustomerSupport_Action() {
  Platform::Alert alert;
  alert.icon = Platform::DialogIcon::Note;
  alert.message =
      "On our support page you will find a contact form and answers to frequently asked questions.\r"
      "Press the Support button to go directly to our support page.";
  alert.explanation = "Press the Email button only in the event that our website is offline.";
  alert.actionButton = "Support";
  alert.alternateButton = "Email";
  alert.cancelButton = "Cancel";
  switch (Platform::ShowAlert(alert)) {
    case Platform::AlertButton::Action:
      Platform::OpenURL(MakerContact::SupportPageURL());
      break;
    case Platform::AlertButton::Alternate:
      Platform::OpenURL(MakerContact::SupportMailLink("Support"));
      break;
    case Platform::AlertButton::Cancel:
      break;
  }
  return false;
}
