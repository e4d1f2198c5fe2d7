// One level of a walk that keeps the duplicate web folder's (or the backup
// folder's) tree in step with the web folder. A level that fails ends
// there and its caller goes on with its next item: too deep a tree shows
// its message once per level it fails in, any other failure shows
// `otherFailure` when one is given and nothing otherwise.
#pragma once

#include <functional>
#include <string>

namespace OptimizeModule {

void GuardTreeStep(const std::function<void()>& level, const std::string& otherFailure = {});

}  // namespace OptimizeModule
