#include "platform/ui/StaticText.h"

#include "platform/ui/QtText.h"
#include "platform/ui/Window.h"

#include <QLabel>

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
    : Control(window, controlSpec, new QLabel(window.QtContent())), label_(static_cast<QLabel*>(QtWidget())) {
  label_->setTextFormat(Qt::PlainText);
  label_->setWordWrap(controlSpec.multiLine);
  SetTextAlignment(controlSpec.text.alignment);
  SetText(controlSpec.caption);
}

void StaticText::SetText(const std::string& text) {
  text_ = text;
  label_->setText(ToQt(text));
}

// Text starts at the top of the label, as the layouts expect of a label
// that is taller than its text.
void StaticText::SetTextAlignment(Alignment alignment) {
  RememberAlignment(alignment);
  label_->setAlignment(ToQtAlignment(alignment) | Qt::AlignTop);
}

bool StaticText::MultiLine() const { return label_->wordWrap(); }

}  // namespace Platform
