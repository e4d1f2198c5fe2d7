/*
 * Shows one alert through the platform: it maps the icon number to a platform icon and puts "OK"
 * in place of an empty caption before the call.
 */
#include "core/MessageModule.h"

#include "core/DialogIcons.h"
#include "platform/ui/Alert.h"

namespace MessageModule {

void Message(const std::string& message, const std::string& explanation, const std::string& actionCaption,
             std::int32_t icon) {
  Platform::ShowAlert({.icon = DialogIcons::FromNumber(icon),
                       .message = message,
                       .explanation = explanation,
                       .actionButton = actionCaption.empty() ? "OK" : actionCaption});
}

}  // namespace MessageModule
