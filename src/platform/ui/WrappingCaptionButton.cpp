/*
 * Paints a check box's or radio button's caption wrapped over several lines while the style draws
 * the rest, and decides which buttons are tall enough to wrap.
 */
#include "platform/ui/WrappingCaptionButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace Platform {

// E.g. with a line spacing of 15 pixels, a button wraps from 30 pixels tall.
bool CaptionWraps(const QAbstractButton& button) { return button.height() >= 2 * button.fontMetrics().lineSpacing(); }

void PaintWrappedCaption(QAbstractButton& button, QStyleOptionButton& option, QStyle::ControlElement element,
                         QStyle::SubElement contents) {
  const QString caption = option.text;
  option.text.clear();  // the style draws the indicator and focus alone
  QStylePainter painter(&button);
  painter.drawControl(element, option);

  QStyle* style = button.style();
  int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
  // Mnemonic underlines are hidden unless the style asks to show them.
  if (!style->styleHint(QStyle::SH_UnderlineShortcut, &option, &button)) flags |= Qt::TextHideMnemonic;
  const QRect area = style->subElementRect(contents, &option, &button);
  // visualRect mirrors the caption area for right-to-left layouts.
  style->drawItemText(&painter, QStyle::visualRect(option.direction, option.rect, area), flags, option.palette,
                      button.isEnabled(), caption, QPalette::WindowText);
}

}  // namespace Platform
