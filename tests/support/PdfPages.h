// For tests that print into a PDF: the number of pages Qt's PDF writer
// declares in the file's page tree; -1 when it cannot be read.
#pragma once

#include <QString>

namespace TestSupport {

int PdfPageCount(const QString& path);

}  // namespace TestSupport
