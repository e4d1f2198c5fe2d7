#include "page/CspPages.h"

#include "platform/text/TextFinder.h"

namespace OptimizeModule {

bool HoldsCspTag(std::string_view page) {
  static const Platform::TextFinder cspTag("<csp:", Platform::CaseMode::IgnoreCase);
  return cspTag.FoundIn(page);
}

}  // namespace OptimizeModule
