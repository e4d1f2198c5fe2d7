/*
 * Reads the width list into fixed pixels and parts per column, shares what the fixed widths leave
 * among the parts, and rounds the running right edges to whole pixels.
 */
#include "platform/ui/ColumnWidths.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace Platform {

namespace {

struct Entry {
  double pixels = 0;  // fixed width, from pixels or a share
  double parts = 0;   // part of what is left
};

// Handles percent, star and plain-number forms; a negative or unreadable number falls through to
// one part, and a bare "*" is also one part.
Entry ReadEntry(QString text, int listWidth) {
  text = text.trimmed();
  bool ok = false;
  if (text.endsWith(QLatin1Char('%'))) {
    const double percent = text.chopped(1).trimmed().toDouble(&ok);
    if (ok && percent >= 0) return {listWidth * percent / 100.0, 0};
  } else if (text.endsWith(QLatin1Char('*'))) {
    const QString factor = text.chopped(1).trimmed();
    if (factor.isEmpty()) return {0, 1};
    const double parts = factor.toDouble(&ok);
    if (ok && parts >= 0) return {0, parts};
  } else {
    const double pixels = text.toDouble(&ok);
    if (ok && pixels >= 0) return {pixels, 0};
  }
  return {0, 1};
}

}  // namespace

std::vector<int> ColumnWidthsInPixels(const std::string& widths, int columnCount, int listWidth) {
  if (columnCount <= 0) return {};
  const QStringList texts = widths.empty() ? QStringList() : QString::fromStdString(widths).split(QLatin1Char(','));
  std::vector<Entry> entries;
  double fixed = 0;
  double parts = 0;
  for (int column = 0; column < columnCount; ++column) {
    const Entry entry = column < texts.size() ? ReadEntry(texts[column], listWidth) : Entry{0, 1};
    fixed += entry.pixels;
    parts += entry.parts;
    entries.push_back(entry);
  }
  // Fixed widths wider than the list leave nothing, so part columns then get zero width.
  const double left = std::max(0.0, listWidth - fixed);
  // Rounded at the running edges, so the columns of a list meet its width exactly.
  std::vector<int> result;
  double edge = 0;
  int roundedEdge = 0;
  for (const Entry& entry : entries) {
    // Three "*" columns in a 100-pixel list: edges 33.3, 66.7 and 100 round to 33, 67 and 100,
    // which gives widths 33, 34 and 33 that add up to 100.
    edge += entry.pixels + (parts > 0 ? left * entry.parts / parts : 0);
    const int next = static_cast<int>(std::lround(edge));
    result.push_back(std::max(0, next - roundedEdge));
    roundedEdge = std::max(roundedEdge, next);
  }
  return result;
}

}  // namespace Platform
