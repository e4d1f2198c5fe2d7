#include "core/ConfirmModule.h"

#include "core/DialogIcons.h"
#include "core/GlobalThings.h"
#include "platform/ui/Alert.h"

namespace ConfirmModule {
namespace {

// No caller asks for three buttons without a third caption; should one,
// the third button still shows, with a caption that commits to nothing.
const char* const kNeutralThirdCaption = "Other";

}  // namespace

bool Confirm(const std::string& message, const std::string& explanation, const std::string& actionCaption,
             const std::string& cancelCaption, std::int32_t icon) {
  const bool threeButtons = GlobalThings::ExtraCancelButton;
  Platform::Alert alert{.icon = DialogIcons::FromNumber(icon),
                        .message = message,
                        .explanation = explanation,
                        .actionButton = actionCaption.empty() ? "OK" : actionCaption,
                        .cancelButton = "Cancel"};
  if (threeButtons) {
    alert.alternateButton = cancelCaption.empty() ? kNeutralThirdCaption : cancelCaption;
  } else if (!cancelCaption.empty()) {
    alert.cancelButton = cancelCaption;
  }

  switch (Platform::ShowAlert(alert)) {
    case Platform::AlertButton::Action:
      return true;
    case Platform::AlertButton::Cancel:
      GlobalThings::ExtraCancelButton = threeButtons;
      return false;
    case Platform::AlertButton::Alternate:
      GlobalThings::ExtraCancelButton = false;
      return false;
  }
  return false;
}

}  // namespace ConfirmModule
