#include "page/StatusLine.h"

#include "platform/ui/ControlLookup.h"
#include "platform/ui/ProgressWheel.h"
#include "platform/ui/StaticText.h"

namespace OptimizeModule {
namespace {

constexpr std::int64_t kLongSourceSize = 150000;
constexpr std::int64_t kLongImageSize = 200000;

// Every step of every page writes the status line: the controls are found
// once and kept.
Platform::StaticText& StatusText() {
  static const Platform::NamedControl<Platform::StaticText> status("MainWindow", "CurrentProcessString");
  return status.Get();
}

Platform::ProgressWheel& ProgressWheel() {
  static const Platform::NamedControl<Platform::ProgressWheel> wheel("MainWindow", "ProgressWheel1");
  return wheel.Get();
}

}  // namespace

void ShowStepStatus(const PageCall& call, const std::string& text, StepLength length) {
  Platform::StaticText& status = StatusText();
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
