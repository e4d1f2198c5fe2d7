#include "platform/ui/QtText.h"

namespace Platform {

QString ToQt(const std::string& text) {
  QString converted = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  converted.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return converted;
}

std::string FromQt(const QString& text) {
  QString converted = text;
  converted.replace(QLatin1Char('\n'), QLatin1Char('\r'));
  // A text document hands out its paragraph and line breaks as U+2029 and U+2028.
  converted.replace(QChar::ParagraphSeparator, QLatin1Char('\r'));
  converted.replace(QChar::LineSeparator, QLatin1Char('\r'));
  return converted.toStdString();
}

}  // namespace Platform
