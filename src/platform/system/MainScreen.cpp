/*
 * Reads the primary screen's full size and its available area (less the panels the desktop
 * reserves), or the default ScreenGeometry without a screen.
 */
#include "platform/system/MainScreen.h"

#include <QGuiApplication>
#include <QScreen>

namespace Platform {

ScreenGeometry MainScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return {};
  const QRect whole = screen->geometry();
  const QRect available = screen->availableGeometry();
  return {whole.width(), whole.height(), available.left(), available.top(), available.width(), available.height()};
}

}  // namespace Platform
