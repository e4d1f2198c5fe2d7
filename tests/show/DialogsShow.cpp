// A three-button question and a stop notice, each until a button is
// pressed.
#include "core/ConfirmModule.h"
#include "core/GlobalThings.h"
#include "core/MessageModule.h"

#include <gtest/gtest.h>

// Shows each dialog on screen in turn, going on only after a button is pressed.
TEST(DialogsOnScreen, StayUpUntilAnswered) {
  // The extra Cancel button is switched on only around the confirmation and switched off again
  // before the stop notice is shown.
  GlobalThings::ExtraCancelButton = true;
  ConfirmModule::Confirm(
      "You are about to clear the Optimizer History Log.\r\rIf you want to first save the Optimizer History Log to "
      "another location, click the Save Log button and then choose again Save and/or Clear History Log from the "
      "File menu.",
      "", "Clear", "Save Log...", 1);
  GlobalThings::ExtraCancelButton = false;
  MessageModule::Message("Quillmere requires Mac OS X 10.3.9 or newer. The program will now quit.", "", "", 2);
}
