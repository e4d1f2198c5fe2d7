// The scene of the tests of single pipeline steps: a step sees the file's
// name, whether block separation cut it, and an empty status line.
#pragma once

#include "PageSite.h"
#include "core/GlobalThings.h"
#include "page/BlockSeparation.h"
#include "page/PageCall.h"

#include <cstdint>
#include <string>

namespace PageTesting {

class PassStepSite : public PageSite {
 protected:
  // The step's view of a file of that name: cut into blocks or not.
  OptimizeModule::PageCall Call(const std::string& name, bool separated, std::int64_t size = 10) {
    GlobalThings::PageName = name;
    OptimizeModule::isSeparated = separated;
    Main().CurrentProcessString.SetText("");
    return OptimizeModule::PageCall{.sourceSize = size};
  }
};

}  // namespace PageTesting
