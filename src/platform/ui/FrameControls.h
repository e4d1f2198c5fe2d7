// The controls a window's frame offers the user: a close box, resizing
// (with its edges and grips), a minimise box and a zoom box. The window
// manager draws the frame, so it is asked for exactly these; Qt's own
// window flags cannot ask an X11 window manager for a frame with none of
// close, minimise and zoom (it then offers them all).
#pragma once

class QWidget;

namespace Platform {

struct FrameControls {
  bool close = true;
  bool resize = true;
  bool minimize = true;
  bool zoom = true;
};

// Asks the window manager for these controls on the top-level widget's
// frame (the Motif hints that X11 window managers read when a window is
// mapped). Does nothing on a platform without X11, where there is no frame.
void AskWindowManagerFor(QWidget& topLevel, const FrameControls& controls);

}  // namespace Platform
