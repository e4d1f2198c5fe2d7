/*
 * Reads and writes the system clipboard as plain text through Qt, converting with ToQt and FromQt.
 */
#include "platform/ui/Clipboard.h"

#include "platform/ui/QtText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace Platform::Clipboard {

void SetText(const std::string& text) { QGuiApplication::clipboard()->setText(ToQt(text)); }

std::string Text() { return FromQt(QGuiApplication::clipboard()->text()); }

bool HasText() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  // A null mime data counts as no text.
  return data != nullptr && data->hasText();
}

}  // namespace Platform::Clipboard
