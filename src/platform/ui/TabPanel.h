// A tab panel. Controls whose parent is the panel lie on one of its tabs
// and are on screen only while that tab is selected. Value is the selected
// tab, from 0; Change runs on every change of it, by a click or from code.
#pragma once

#include "platform/ui/Control.h"

#include <functional>

class QTabWidget;

namespace Platform {

class TabPanel : public Control {
 public:
  TabPanel(Window& window, const ControlSpec& controlSpec);

  int Value() const;
  void SetValue(int tab);
  int TabCount() const;
  std::string Caption(int tab) const;

  std::function<void()> Change;

 protected:
  bool ShowsPage(int page) const override;

 private:
  QTabWidget* tabs_;
};

}  // namespace Platform
