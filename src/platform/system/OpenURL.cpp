/*
 * Parses the URL strictly, so a malformed one fails here before reaching the desktop.
 */
#include "platform/system/OpenURL.h"

#include <QDesktopServices>
#include <QUrl>

namespace Platform {

bool OpenURL(const std::string& url) {
  const QUrl parsed(QString::fromStdString(url), QUrl::StrictMode);
  return parsed.isValid() && QDesktopServices::openUrl(parsed);
}

}  // namespace Platform
