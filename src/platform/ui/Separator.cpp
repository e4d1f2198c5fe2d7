/*
 * Builds a Separator as a sunken Qt frame line whose orientation is fixed once from the spec's
 * bounds. Width >= height gives a horizontal line, so a square separator is horizontal.
 */
#include "platform/ui/Separator.h"

#include "platform/ui/Window.h"

#include <QFrame>

namespace Platform {

namespace {

QFrame* MakeLine(QWidget* parent, const Bounds& bounds) {
  auto* line = new QFrame(parent);
  line->setFrameShape(bounds.width >= bounds.height ? QFrame::HLine : QFrame::VLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

}  // namespace

Separator::Separator(Window& window, const ControlSpec& controlSpec)
    : Control(window, controlSpec, MakeLine(window.QtContent(), controlSpec.bounds)) {}

}  // namespace Platform
