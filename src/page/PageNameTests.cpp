#include "page/PageNameTests.h"

#include "core/GlobalThings.h"
#include "platform/text/Strings.h"

namespace OptimizeModule {

bool PageNameHolds(std::string_view part) { return Platform::InStr(GlobalThings::PageName, part) != 0; }

bool PageNameIsCode() { return PageNameHolds(".js") || PageNameHolds(".vbs") || PageNameHolds(".css"); }

}  // namespace OptimizeModule
