// The icon numbers every caller of the message and confirmation dialogs
// passes: 0 note, 1 caution, 2 stop.
#pragma once

#include "platform/runtime/Dialogs.h"

#include <cstdint>

namespace DialogIcons {

inline constexpr std::int32_t kNoteIcon = 0;
inline constexpr std::int32_t kCautionIcon = 1;
inline constexpr std::int32_t kStopIcon = 2;

// An unknown number shows the note icon.
Platform::DialogIcon FromNumber(std::int32_t icon);

}  // namespace DialogIcons
