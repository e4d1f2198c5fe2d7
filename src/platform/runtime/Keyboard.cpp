/*
 * Asks Qt for the modifiers held now and copies the Shift, Control, Alt and Meta flags in the
 * struct's order.
 */
#include "platform/runtime/Keyboard.h"

#include <QGuiApplication>

namespace Platform {

ModifierKeys CurrentModifierKeys() {
  const Qt::KeyboardModifiers held = QGuiApplication::queryKeyboardModifiers();
  return {held.testFlag(Qt::ShiftModifier), held.testFlag(Qt::ControlModifier), held.testFlag(Qt::AltModifier),
          held.testFlag(Qt::MetaModifier)};
}

}  // namespace Platform
