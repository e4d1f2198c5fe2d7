// Check boxes and radio buttons laid out tall enough for two lines of their
// caption wrap it within their width, as the framework's do; Qt's own keep
// it on one line and cut it off. The whole control is then what a click
// hits, so a click on the second line toggles it too. Shorter buttons are
// Qt's own, untouched.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <type_traits>

namespace Platform {

// Whether `button` is tall enough for two lines of its caption.
bool CaptionWraps(const QAbstractButton& button);

// Draws `button`'s indicator as the style does and its caption wrapped
// within `contents`, the style's place for the caption.
void PaintWrappedCaption(QAbstractButton& button, QStyleOptionButton& option, QStyle::ControlElement element,
                         QStyle::SubElement contents);

template <class Button>
class WrappingCaptionButton : public Button {
  static constexpr bool kIsCheckBox = std::is_same_v<Button, QCheckBox>;
  static_assert(kIsCheckBox || std::is_same_v<Button, QRadioButton>);

 public:
  using Button::Button;

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (!CaptionWraps(*this)) {
      Button::paintEvent(event);
      return;
    }
    QStyleOptionButton option;
    this->initStyleOption(&option);
    PaintWrappedCaption(*this, option, kIsCheckBox ? QStyle::CE_CheckBox : QStyle::CE_RadioButton,
                        kIsCheckBox ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents);
  }

  bool hitButton(const QPoint& at) const override {
    return CaptionWraps(*this) ? this->rect().contains(at) : Button::hitButton(at);
  }
};

}  // namespace Platform
