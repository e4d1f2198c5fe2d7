/*
 * Keeps which page of a page panel is shown; ShowsPage answers, for the control layer, whether a
 * given page is that one, and the holder widget lets clicks through.
 */
#include "platform/ui/PagePanel.h"

#include "platform/ui/Window.h"

#include <QWidget>

namespace Platform {

namespace {

// Draws nothing and lets clicks through to whatever lies under it.
QWidget* MakeHolder(QWidget* parent) {
  auto* holder = new QWidget(parent);
  holder->setAttribute(Qt::WA_TransparentForMouseEvents);
  return holder;
}

}  // namespace

PagePanel::PagePanel(Window& window, const ControlSpec& controlSpec)
    : Control(window, controlSpec, MakeHolder(window.QtContent())),
      value_(controlSpec.value.value_or(0)),
      pageCount_(static_cast<int>(controlSpec.rows.size())) {}

void PagePanel::SetValue(int page) {
  // Same page or out of range: nothing changes and Change does not run; e.g. with 3 pages,
  // SetValue(3) is ignored.
  if (page == value_ || page < 0 || page >= pageCount_) return;
  value_ = page;
  // Visibility is refreshed before Change, so the handler runs with the new page already on
  // screen.
  RefreshWindowVisibility();
  if (Change) Change();
}

bool PagePanel::ShowsPage(int page) const { return page == value_; }

}  // namespace Platform
