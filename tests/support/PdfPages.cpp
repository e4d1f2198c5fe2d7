/*
 * Reads the whole file as Latin-1 and takes the number after /Count in the first Pages object
 * whose Kids array comes right before it; -1 if the file won't open or nothing matches.
 */
#include "PdfPages.h"

#include <QFile>
#include <QRegularExpression>

namespace TestSupport {

int PdfPageCount(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QRegularExpressionMatch match =
      QRegularExpression(QStringLiteral("/Type /Pages\\s*/Kids\\s*\\[[^\\]]*\\]\\s*/Count (\\d+)"))
          .match(QString::fromLatin1(file.readAll()));
  return match.hasMatch() ? match.captured(1).toInt() : -1;
}

}  // namespace TestSupport
