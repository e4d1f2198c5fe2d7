// An HTML viewer backend on a QWebEngineView.
#pragma once

#include "platform/ui/HTMLViewerBackend.h"

#include <QPointer>

class QWebEngineView;

namespace Platform {

class WebEngineBackend : public HTMLViewerBackend {
 public:
  WebEngineBackend(QWidget* parent, HTMLViewerListener& listener);

  QWidget* Widget() const override;
  void Load(const std::string& url) override;

 private:
  QPointer<QWebEngineView> view_;
};

}  // namespace Platform
