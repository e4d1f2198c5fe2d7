/*
 * Plays the system alert sound through Qt's application-wide beep.
 */
#include "platform/runtime/Beep.h"

#include <QApplication>

namespace Platform {

void Beep() { QApplication::beep(); }

}  // namespace Platform
