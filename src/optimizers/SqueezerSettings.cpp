#include "optimizers/SqueezerSettings.h"

#include "settings/PrefsSettings.h"

namespace SqueezerSettings {

bool AllTabs() { return PrefsSettings::IsOn("AllTabs"); }

bool RemoveSpace() { return PrefsSettings::IsOn("RemoveSpace"); }

bool AllReturnsMode() { return PrefsSettings::IsOn("RemoveReturns") && PrefsSettings::IsOn("AllReturns"); }

}  // namespace SqueezerSettings
