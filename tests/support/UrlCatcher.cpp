/*
 * Registers itself as the desktop URL handler for one scheme, records each URL Qt passes to its
 * `open` slot, and unregisters the scheme when destroyed.
 */
#include "UrlCatcher.h"

#include <QDesktopServices>

namespace TestSupport {

UrlCatcher::UrlCatcher(const QString& scheme) : scheme_(scheme) {
  QDesktopServices::setUrlHandler(scheme, this, "open");
}

UrlCatcher::~UrlCatcher() { QDesktopServices::unsetUrlHandler(scheme_); }

void UrlCatcher::open(const QUrl& url) { opened.push_back(url.toString(QUrl::FullyEncoded)); }

}  // namespace TestSupport
