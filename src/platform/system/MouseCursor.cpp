#include "platform/system/MouseCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace Platform {
namespace {

// Qt keeps override cursors on a stack that others may push onto too (a
// busy cursor during a long action). Ours is pushed once and then changed,
// so that going back to Standard pops exactly one entry.
bool ourOverrideIsSet = false;

}  // namespace

void SetMouseCursor(MouseCursor cursor) {
  if (cursor == MouseCursor::Standard) {
    if (ourOverrideIsSet) QGuiApplication::restoreOverrideCursor();
    ourOverrideIsSet = false;
    return;
  }
  const QCursor shape(cursor == MouseCursor::Arrow ? Qt::ArrowCursor : Qt::PointingHandCursor);
  if (ourOverrideIsSet) {
    QGuiApplication::changeOverrideCursor(shape);
  } else {
    QGuiApplication::setOverrideCursor(shape);
    ourOverrideIsSet = true;
  }
}

}  // namespace Platform
