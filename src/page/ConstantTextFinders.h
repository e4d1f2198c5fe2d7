// The finders of the constant search texts that the page passes hand to a
// shared walk as views: each is built the first time a page asks for it and
// kept, so a small page does not pay for building the same finders again.
// Only texts written in the program belong here; a text read from a page
// would make the store grow with every page.
#pragma once

#include "platform/text/TextFinder.h"

#include <string_view>

namespace OptimizeModule {

const Platform::TextFinder& ConstantTextFinder(std::string_view constant, Platform::CaseMode mode);

}  // namespace OptimizeModule
