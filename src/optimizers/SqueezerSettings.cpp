/*
 * Each setting's switch is built from its preference name on the first call and asked through IsOn
 * on every call, so later changes show.
 */
#include "optimizers/SqueezerSettings.h"

#include "settings/PrefsSettings.h"

namespace SqueezerSettings {

bool AllTabs() {
  static const PrefsSettings::Switch allTabs("AllTabs");
  return allTabs.IsOn();
}

bool RemoveSpace() {
  static const PrefsSettings::Switch removeSpace("RemoveSpace");
  return removeSpace.IsOn();
}

bool AllReturnsMode() {
  static const PrefsSettings::Switch removeReturns("RemoveReturns"), allReturns("AllReturns");
  return removeReturns.IsOn() && allReturns.IsOn();
}

}  // namespace SqueezerSettings
