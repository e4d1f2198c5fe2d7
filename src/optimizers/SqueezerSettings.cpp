#include "optimizers/SqueezerSettings.h"

#include <string>

#include "settings/PrefsSettings.h"

namespace SqueezerSettings {

// The control names are made once: the squeezers ask several times a file.
bool AllTabs() {
  static const std::string kName = "AllTabs";
  return PrefsSettings::IsOn(kName);
}

bool RemoveSpace() {
  static const std::string kName = "RemoveSpace";
  return PrefsSettings::IsOn(kName);
}

bool AllReturnsMode() {
  static const std::string kRemoveReturns = "RemoveReturns", kAllReturns = "AllReturns";
  return PrefsSettings::IsOn(kRemoveReturns) && PrefsSettings::IsOn(kAllReturns);
}

}  // namespace SqueezerSettings
