// The lines a text document shows, in order: a paragraph wrapped into
// several lines counts each of them. Edit fields scroll by these lines and
// the styled-text printer breaks pages between them.
#pragma once

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace Platform {

// Calls visit(number, top, bottom) for every shown line, numbered from 0,
// with its edges in the document's coordinates, until visit returns true.
// Lays the document out as far as it goes.
template <class Visit>
void VisitShownLines(const QTextDocument& document, Visit visit) {
  int number = 0;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    document.documentLayout()->blockBoundingRect(block);
    const QTextLayout* layout = block.layout();
    for (int index = 0; index < layout->lineCount(); ++index, ++number) {
      const QRectF line = layout->lineAt(index).rect().translated(layout->position());
      if (visit(number, line.top(), line.bottom())) return;
    }
  }
}

}  // namespace Platform
