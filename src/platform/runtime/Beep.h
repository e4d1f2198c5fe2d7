// The system's alert sound.
#pragma once

namespace Platform {

void Beep();

}  // namespace Platform
