/*
 * Translates FrameControls into the Motif window manager hints and writes them as the
 * _MOTIF_WM_HINTS property of a top-level window, over the XCB connection Qt already holds.
 * Moving, the border and the title are always asked for. Each control that is switched on adds its
 * function bit and, except for close, its decoration bit. Nothing is written when the program does
 * not run on X11 or the atom cannot be had.
 */
#include "platform/ui/FrameControls.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace Platform {

namespace {

// The Motif window manager hints, as X11 window managers read them.
struct MotifHints {
  std::uint32_t flags = 0;
  std::uint32_t functions = 0;
  std::uint32_t decorations = 0;
  std::int32_t inputMode = 0;
  std::uint32_t status = 0;
};

constexpr std::uint32_t kHintsFunctions = 1, kHintsDecorations = 2;
constexpr std::uint32_t kFunctionResize = 2, kFunctionMove = 4, kFunctionMinimize = 8, kFunctionMaximize = 16,
                        kFunctionClose = 32;
constexpr std::uint32_t kDecorBorder = 2, kDecorResizeHandles = 4, kDecorTitle = 8, kDecorMinimize = 32,
                        kDecorMaximize = 64;

// Example: with only close on, functions are kFunctionMove | kFunctionClose and decorations
// kDecorBorder | kDecorTitle, so the frame gets no resize handles and no minimise or zoom box.
MotifHints HintsFor(const FrameControls& controls) {
  MotifHints hints;
  hints.flags = kHintsFunctions | kHintsDecorations;
  hints.functions = kFunctionMove;
  hints.decorations = kDecorBorder | kDecorTitle;
  if (controls.close) hints.functions |= kFunctionClose;
  if (controls.resize) {
    hints.functions |= kFunctionResize;
    hints.decorations |= kDecorResizeHandles;
  }
  if (controls.minimize) {
    hints.functions |= kFunctionMinimize;
    hints.decorations |= kDecorMinimize;
  }
  if (controls.zoom) {
    hints.functions |= kFunctionMaximize;
    hints.decorations |= kDecorMaximize;
  }
  return hints;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  // Passing 0 for only_if_exists makes the server create the atom when it does not know it yet.
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  if (reply == nullptr) return XCB_ATOM_NONE;
  const xcb_atom_t atom = reply->atom;
  // XCB replies are allocated for the caller, who frees them with free.
  std::free(reply);
  return atom;
}

}  // namespace

void AskWindowManagerFor(QWidget& topLevel, const FrameControls& controls) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  // Off X11 the native interface is null, and nothing is asked.
  if (x11 == nullptr || x11->connection() == nullptr) return;
  xcb_connection_t* connection = x11->connection();
  const xcb_atom_t motifHints = Atom(connection, "_MOTIF_WM_HINTS");
  if (motifHints == XCB_ATOM_NONE) return;
  const MotifHints hints = HintsFor(controls);
  // The property is written as 32-bit items: the five fields take 20 bytes, so 20 / 4 = 5 items;
  // winId gives the widget's native window.
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(topLevel.winId()), motifHints,
                      motifHints, 32, sizeof hints / 4, &hints);
  // Flushing sends the request now instead of leaving it in XCB's buffer.
  xcb_flush(connection);
}

}  // namespace Platform
