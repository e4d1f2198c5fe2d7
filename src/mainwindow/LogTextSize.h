// The text size the Preferences window chooses for the main window's logs
// (its "10 Point", "11 Point" and "12 Point" buttons); none while no
// button is on or no Preferences window can be reached, and the layout's
// size stays.
#pragma once

#include "platform/ui/ControlLookup.h"
#include "settings/PrefsSettings.h"

#include <optional>
#include <utility>

namespace LogTextSize {

inline std::optional<int> Chosen() {
  try {
    for (const auto& [button, size] : {std::pair{"FontSize12", 12}, {"FontSize11", 11}, {"FontSize10", 10}}) {
      if (PrefsSettings::IsOn(button)) return size;
    }
  } catch (const Platform::NilObjectException&) {
  }
  return std::nullopt;
}

}  // namespace LogTextSize
