#include "platform/ui/TabPanel.h"

#include "platform/ui/QtText.h"
#include "platform/ui/Window.h"

#include <QTabWidget>

namespace Platform {

TabPanel::TabPanel(Window& window, const ControlSpec& controlSpec)
    : Control(window, controlSpec, new QTabWidget(window.QtContent())), tabs_(static_cast<QTabWidget*>(QtWidget())) {
  // The pages stay empty: the controls on a tab are the window's own
  // children, placed in window coordinates above the panel.
  for (const std::string& caption : controlSpec.rows) tabs_->addTab(new QWidget, ToQt(caption));
  tabs_->setStyleSheet(QStringLiteral("QTabWidget::tab-bar { alignment: center; }"));
  tabs_->setCurrentIndex(controlSpec.value.value_or(0));
  QObject::connect(tabs_, &QTabWidget::currentChanged, this, [this] {
    RefreshWindowVisibility();
    if (Change) Change();
  });
}

int TabPanel::Value() const { return tabs_->currentIndex(); }

void TabPanel::SetValue(int tab) {
  if (tab >= 0 && tab < TabCount()) tabs_->setCurrentIndex(tab);
}

int TabPanel::TabCount() const { return tabs_->count(); }

std::string TabPanel::Caption(int tab) const { return FromQt(tabs_->tabText(tab)); }

bool TabPanel::ShowsPage(int page) const { return page == Value(); }

}  // namespace Platform
