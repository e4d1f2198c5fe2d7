/*
 * Shows web pages in a QWebEngineView and reports the page's loading, title and new-window events
 * to an HTMLViewerListener as UTF-8 std::string values. The constructor creates the view under the
 * given parent and connects three page signals to lambdas that call the listener. Widget hands out
 * the view and Load sends it to a URL. The view is held in a QPointer, so it reads null once Qt
 * deletes the view, and Load then does nothing.
 */
#include "platform/webview/WebEngineBackend.h"

#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace Platform {
namespace {

// Turns a title or error text into UTF-8 bytes, so non-ASCII characters reach the listener intact.
std::string Text(const QString& text) { return text.toUtf8().toStdString(); }
// FullyEncoded percent-escapes non-ASCII characters and spaces, so the text passed on is plain
// ASCII.
std::string Text(const QUrl& url) { return url.toString(QUrl::FullyEncoded).toStdString(); }

}  // namespace

WebEngineBackend::WebEngineBackend(QWidget* parent, HTMLViewerListener& listener) : view_(new QWebEngineView(parent)) {
  QWebEnginePage* page = view_->page();
  // The view is the context object, so Qt drops these connections when the view is destroyed. The
  // listener is captured by reference and must outlive the view.
  QObject::connect(page, &QWebEnginePage::loadingChanged, view_, [&listener](const QWebEngineLoadingInfo& info) {
    switch (info.status()) {
      case QWebEngineLoadingInfo::LoadStartedStatus:
        listener.LoadBegan(Text(info.url()));
        break;
      case QWebEngineLoadingInfo::LoadSucceededStatus:
        listener.LoadFinished(Text(info.url()));
        break;
      case QWebEngineLoadingInfo::LoadFailedStatus:
        listener.LoadFailed(info.errorCode(), Text(info.errorString()));
        break;
      // A stopped load reports nothing, so a LoadBegan can go without a closing call.
      case QWebEngineLoadingInfo::LoadStoppedStatus:
        break;
    }
  });
  QObject::connect(page, &QWebEnginePage::titleChanged, view_,
                   [&listener](const QString& title) { listener.TitleReported(Text(title)); });
  // A request left unanswered opens nothing.
  QObject::connect(page, &QWebEnginePage::newWindowRequested, view_, [&listener](QWebEngineNewWindowRequest& request) {
    // Only the URL is passed on; the request object itself does not reach the listener.
    listener.NewWindowRequested(Text(request.requestedUrl()));
  });
}

QWidget* WebEngineBackend::Widget() const { return view_; }

void WebEngineBackend::Load(const std::string& url) {
  // Empty or unparsable text gives an invalid QUrl, which is handed to the view as it is.
  if (view_ != nullptr) view_->load(QUrl(QString::fromStdString(url)));
}

}  // namespace Platform
