#include "platform/ui/TextPositions.h"

#include <algorithm>

namespace Platform {

namespace {

// The bytes one UTF-16 unit stands for; a surrogate pair's four bytes are
// counted at its first unit. Qt's line and paragraph separators become CR.
int Utf8Length(QChar unit) {
  const char16_t code = unit.unicode();
  if (code < 0x80 || unit == QChar::ParagraphSeparator || unit == QChar::LineSeparator) return 1;
  if (code < 0x800) return 2;
  if (unit.isHighSurrogate()) return 4;
  if (unit.isLowSurrogate()) return 0;
  return 3;
}

}  // namespace

int ToQtPosition(const QString& text, int bytePosition) {
  int bytes = 0;
  for (qsizetype index = 0; index < text.size(); ++index) {
    const int length = Utf8Length(text[index]);
    if (length > 0 && bytes + length > bytePosition) return static_cast<int>(index);
    bytes += length;
  }
  return static_cast<int>(text.size());
}

int FromQtPosition(const QString& text, int qtPosition) {
  const qsizetype end = std::clamp<qsizetype>(qtPosition, 0, text.size());
  int bytes = 0;
  for (qsizetype index = 0; index < end; ++index) bytes += Utf8Length(text[index]);
  return bytes;
}

}  // namespace Platform
