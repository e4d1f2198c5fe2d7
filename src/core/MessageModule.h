// The notice every subsystem shows for something the user can act on: an
// icon, a message, an explanation and one button. It returns once the user
// has pressed the button; a worker thread that calls it waits there.
#pragma once

#include <cstdint>
#include <string>

namespace MessageModule {

// `icon`: 0 note, 1 caution, 2 stop. An empty `actionCaption` reads "OK".
void Message(const std::string& message, const std::string& explanation, const std::string& actionCaption,
             std::int32_t icon);

}  // namespace MessageModule
