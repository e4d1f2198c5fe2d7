#pragma once

// Table tests of the squeezers: each case is a code, the file name, the
// settings that differ from the factory defaults and the exact result.
// Texts are written with "\r" for the carriage returns that end their lines.

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "PrefsStandIn.h"

namespace OptimizerTesting {

struct SqueezerCase {
  std::string title;
  std::string code;
  std::string expected;
  std::string name{};  // the squeezer's usual file name when empty
  std::vector<std::pair<std::string, int>> settings{};
};

using Squeezer = std::function<std::string(std::string_view code, std::string_view name)>;

// Each case with a fresh Preferences window at the factory defaults.
inline void ExpectSqueezed(const Squeezer& squeeze, std::string_view usualName, std::span<const SqueezerCase> cases) {
  for (const SqueezerCase& each : cases) {
    SCOPED_TRACE(each.title);
    PrefsStandIn prefs;
    for (const auto& [control, value] : each.settings) prefs.Set(control, value);
    EXPECT_EQ(squeeze(each.code, each.name.empty() ? usualName : each.name), each.expected);
  }
}

inline const std::vector<std::pair<std::string, int>> kWasteReturns{{"WasteReturns", 1}};
inline const std::vector<std::pair<std::string, int>> kNoReturnRemoval{{"RemoveReturns", 0}};
inline const std::vector<std::pair<std::string, int>> kWasteTabs{{"WasteTabs", 1}};
inline const std::vector<std::pair<std::string, int>> kKeepSpace{{"RemoveSpace", 0}};
inline const std::vector<std::pair<std::string, int>> kWasteTabsKeepSpace{{"WasteTabs", 1}, {"RemoveSpace", 0}};

}  // namespace OptimizerTesting
