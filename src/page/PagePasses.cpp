#include "page/PagePasses.h"

#include "core/GlobalThings.h"
#include "page/FrameSteps.h"
#include "platform/text/Strings.h"

namespace OptimizeModule {

std::string RunPagePasses(std::string text, PageCall& call) {
  // The markup and code passes come in here, in their order, before the
  // line ends are restored.
  return RepairPHPOpeners(RestoreLineEnds(std::move(text), call), call);
}

std::string OptimizePageText(const std::string& text, const std::string& name) {
  GlobalThings::PageName = Platform::Trim(name);
  PageCall call;
  call.doText = true;
  call.pageText = text;
  call.origText = text;
  return RunPagePasses(text, call);
}

}  // namespace OptimizeModule
