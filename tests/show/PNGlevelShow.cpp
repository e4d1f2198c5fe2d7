// The PNG compression-level offer after a run that saved 37 percent, until
// one of its buttons is pressed.
#include "WelcomeFixture.h"

#include "optimizers/RunTotals.h"
#include "update/PNGlevel.h"

using PNGlevelOnScreen = WelcomeFixture;

TEST_F(PNGlevelOnScreen, StaysUpUntilAnswered) {
  OptimizeModule::totalWebPercent = 37;
  PNGlevel& offer = PNGlevel::instance();
  offer.Open();
  offer.ShowModal();
  delete &PNGlevel::built();
}
