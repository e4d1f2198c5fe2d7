#include "page/StatusLine.h"

#include "platform/ui/ControlLookup.h"
#include "platform/ui/ProgressWheel.h"
#include "platform/ui/StaticText.h"

namespace OptimizeModule {
namespace {

constexpr std::int64_t kLongSourceSize = 150000;
constexpr std::int64_t kLongImageSize = 200000;

Platform::ProgressWheel& ProgressWheel() {
  return Platform::ControlOf<Platform::ProgressWheel>("MainWindow", "ProgressWheel1");
}

}  // namespace

void ShowStepStatus(const PageCall& call, const std::string& text, StepLength length) {
  auto& status = Platform::ControlOf<Platform::StaticText>("MainWindow", "CurrentProcessString");
  if (length == StepLength::Long && call.sourceSize > kLongSourceSize) {
    status.SetTextBeforeRepaint(text + " - please wait");
    ProgressWheel().SetVisible(true);
  } else if (length == StepLength::LongImage && call.sourceSize > kLongImageSize) {
    status.SetTextBeforeRepaint(text + " - please wait");
  } else {
    status.SetTextBeforeRepaint(text);
  }
}

void HideProgressWheel() { ProgressWheel().SetVisible(false); }

}  // namespace OptimizeModule
