// A page panel: an invisible holder of pages. Controls whose parent is the
// panel lie on one of its pages and are on screen only while that page is
// shown. Value is the page shown, from 0; Change runs on every change.
#pragma once

#include "platform/ui/Control.h"

#include <functional>

namespace Platform {

class PagePanel : public Control {
 public:
  PagePanel(Window& window, const ControlSpec& controlSpec);

  int Value() const { return value_; }
  void SetValue(int page);
  int PageCount() const { return pageCount_; }

  std::function<void()> Change;

 protected:
  bool ShowsPage(int page) const override;

 private:
  int value_;
  int pageCount_;
};

}  // namespace Platform
