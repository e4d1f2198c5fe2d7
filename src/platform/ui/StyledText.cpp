/*
 * Reads and writes character styles of a QTextEdit's document by byte ranges. Each range is turned
 * into Qt positions over the document's raw text. Writes merge a one-property format over the
 * range with a cursor. Reads either scan fragments (Bold) or take the format at the range's first
 * character, resolved against the document's default font or the field's palette.
 */
#include "platform/ui/StyledText.h"

#include "platform/ui/QtText.h"
#include "platform/ui/TextPositions.h"

#include <QFontInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>

namespace Platform {

namespace {

struct QtRange {
  int from = 0;
  int to = 0;
};

// A negative length gives an empty range at start.
QtRange ToQtRange(const QTextDocument& document, int start, int length) {
  const QString text = document.toRawText();
  return {ToQtPosition(text, start), ToQtPosition(text, start + std::max(0, length))};
}

}  // namespace

// The raw text keeps Qt's paragraph separators, so it matches the text in which ToQtPosition
// counts positions.
std::string StyledText::Text() const { return FromQt(area_.document()->toRawText()); }

QTextCharFormat StyledText::BoldFormat(bool bold) {
  QTextCharFormat format;
  format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
  return format;
}

QTextCharFormat StyledText::ColorFormat(const Color& color) {
  QTextCharFormat format;
  format.setForeground(QColor(color.red, color.green, color.blue));
  return format;
}

// Sizes are pixel sizes, as everywhere in this layer.
QTextCharFormat StyledText::SizeFormat(int size) {
  QTextCharFormat format;
  format.setProperty(QTextFormat::FontPixelSize, size);
  return format;
}

QTextCharFormat StyledText::FontFormat(const std::string& font) {
  QTextCharFormat format;
  format.setFontFamilies(QStringList{QString::fromStdString(font)});
  return format;
}

bool StyledText::IsBold(const QTextCharFormat& format) const {
  return format.font().resolve(area_.document()->defaultFont()).bold();
}

Color StyledText::ColorOf(const QTextCharFormat& format) const {
  const QColor color =
      format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color() : area_.palette().text().color();
  return {color.red(), color.green(), color.blue()};
}

int StyledText::SizeOf(const QTextCharFormat& format) const {
  const QFont font = format.font().resolve(area_.document()->defaultFont());
  // A font given in points has pixelSize -1. QFontInfo then gives the pixel size actually used.
  return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

std::string StyledText::FontOf(const QTextCharFormat& format) const {
  return format.font().resolve(area_.document()->defaultFont()).family().toStdString();
}

QTextCharFormat StyledText::FormatAt(int start) const {
  QTextDocument& document = *area_.document();
  const int position = ToQtPosition(document.toRawText(), start);
  const QTextBlock block = document.findBlock(position);
  // A cursor reports the format of the character before it; a line end
  // has the format of the text before it.
  const bool lineEnd = position >= block.position() + block.length() - 1;
  QTextCursor cursor(&document);
  cursor.setPosition(lineEnd ? position : position + 1);
  return cursor.charFormat();
}

void StyledText::Apply(int start, int length, const QTextCharFormat& format) {
  QTextDocument& document = *area_.document();
  const QtRange range = ToQtRange(document, start, length);
  QTextCursor cursor(&document);
  cursor.setPosition(range.from);
  cursor.setPosition(range.to, QTextCursor::KeepAnchor);
  // Merging sets only the given property and keeps the others already in the range.
  cursor.mergeCharFormat(format);
}

bool StyledText::Bold(int start, int length) const {
  const QTextDocument& document = *area_.document();
  const QtRange range = ToQtRange(document, start, length);
  bool sawText = false;
  // Walks every block the range touches. A fragment that lies only partly inside the range still
  // counts.
  for (QTextBlock block = document.findBlock(range.from); block.isValid() && block.position() < range.to;
       block = block.next()) {
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
      const QTextFragment part = fragment.fragment();
      if (part.position() + part.length() <= range.from || part.position() >= range.to) continue;
      if (!IsBold(part.charFormat())) return false;
      sawText = true;
    }
  }
  // A range covering no fragment, such as length 0, reports the format at start, which is the
  // caret's style.
  return sawText || IsBold(FormatAt(start));
}

void StyledText::SetBold(int start, int length, bool bold) { Apply(start, length, BoldFormat(bold)); }

// Only the first character decides the result, so length is unused, as in TextSize and Font.
Color StyledText::TextColor(int start, int /*length*/) const { return ColorOf(FormatAt(start)); }

void StyledText::SetTextColor(int start, int length, const Color& color) { Apply(start, length, ColorFormat(color)); }

int StyledText::TextSize(int start, int /*length*/) const { return SizeOf(FormatAt(start)); }

void StyledText::SetTextSize(int start, int length, int size) { Apply(start, length, SizeFormat(size)); }

std::string StyledText::Font(int start, int /*length*/) const { return FontOf(FormatAt(start)); }

void StyledText::SetFont(int start, int length, const std::string& font) { Apply(start, length, FontFormat(font)); }

}  // namespace Platform
