#include "optimizers/FolderTreeStep.h"

#include "core/GlobalThings.h"
#include "platform/runtime/StackCheck.h"
#include "platform/runtime/Thread.h"
#include "platform/ui/Alert.h"

namespace OptimizeModule {

void GuardTreeStep(const std::function<void()>& level, const std::string& otherFailure) {
  try {
    Platform::CheckStack();
    level();
  } catch (const Platform::StackOverflowException&) {
    Platform::MsgBox("An unexpected error occurred." + GlobalThings::brk +
                     "(Please note that it could be necessary to click OK several times)");
  } catch (...) {
    Platform::RethrowIfUnwinding();
    if (!otherFailure.empty()) Platform::MsgBox(otherFailure);
  }
}

}  // namespace OptimizeModule
