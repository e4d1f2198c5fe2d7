#include "platform/ui/StaticText.h"

#include "platform/ui/QtText.h"
#include "platform/ui/Window.h"

#include <QLabel>
#include <algorithm>

namespace Platform {

Qt::Alignment ToQtAlignment(Alignment alignment) {
  switch (alignment) {
    case Alignment::Center:
      return Qt::AlignHCenter;
    case Alignment::Right:
      return Qt::AlignRight;
    case Alignment::Default:
    case Alignment::Left:
      break;
  }
  return Qt::AlignLeft;
}

StaticText::StaticText(Window& window, const ControlSpec& controlSpec)
    : Control(window, controlSpec, new QLabel(window.QtContent())),
      label_(static_cast<QLabel*>(QtWidget())),
      labelUpdate_(*label_, [this] { SetText(text_); }) {
  label_->setTextFormat(Qt::PlainText);
  label_->setWordWrap(controlSpec.multiLine);
  SetTextAlignment(controlSpec.text.alignment);
  SetText(controlSpec.caption);
}

void StaticText::SetText(const std::string& text) {
  text_ = text;
  if (lineHeight_ <= 0) {
    label_->setTextFormat(Qt::PlainText);
    label_->setText(ToQt(text));
    return;
  }
  // Qt's rich text is the label's only way to a fixed line height.
  const QString paragraph = QStringLiteral(
      "<p style=\"margin:0; white-space:pre-wrap; line-height:%1px; -qt-line-height-type:fixed\">%2</p>");
  QString html;
  for (const QString& line : ToQt(text).split(QLatin1Char('\n'))) {
    html += paragraph.arg(lineHeight_).arg(line.toHtmlEscaped());
  }
  label_->setTextFormat(Qt::RichText);
  label_->setText(html);
}

// The label is deleted before its control (the window deletes its widgets
// first), and a queued call dies with the label it is queued on.
void StaticText::SetTextBeforeRepaint(const std::string& text) {
  text_ = text;
  labelUpdate_.Request();
}

void StaticText::SetLineHeight(int pixels) {
  lineHeight_ = std::max(0, pixels);
  SetText(text_);
}

// Text starts at the top of the label, as the layouts expect of a label
// that is taller than its text.
void StaticText::SetTextAlignment(Alignment alignment) {
  RememberAlignment(alignment);
  label_->setAlignment(ToQtAlignment(alignment) | Qt::AlignTop);
}

bool StaticText::MultiLine() const { return label_->wordWrap(); }

}  // namespace Platform
