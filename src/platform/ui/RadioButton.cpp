/*
 * Radio buttons grouped by the framework: buttons are partners when they have the same parent and
 * page in the same window. A click only ever turns a button on, through SetValue, which turns on
 * partners off and runs their Action and then its own. Construction sets the initial state without
 * running any Action.
 */
#include "platform/ui/RadioButton.h"

#include "platform/ui/QtText.h"
#include "platform/ui/Window.h"
#include "platform/ui/WrappingCaptionButton.h"

#include <QRadioButton>

namespace Platform {

namespace {

// Qt's own exclusivity never lets a group become empty, and without it a
// click on a button that is on would turn it off; the framework's button
// only ever turns on when clicked.
class TurnOnOnlyRadioButton : public WrappingCaptionButton<QRadioButton> {
 public:
  TurnOnOnlyRadioButton(QWidget* parent, std::function<void()> turnOn)
      : WrappingCaptionButton<QRadioButton>(parent), turnOn_(std::move(turnOn)) {
    setAutoExclusive(false);
  }

 protected:
  // Qt calls this on a click to move the check state; here it only asks the control to turn on, so
  // a click on a button already on does nothing.
  void nextCheckState() override { turnOn_(); }

 private:
  std::function<void()> turnOn_;
};

}  // namespace

RadioButton::RadioButton(Window& window, const ControlSpec& controlSpec)
    : Control(window, controlSpec, new TurnOnOnlyRadioButton(window.QtContent(), [this] { SetValue(true); })),
      button_(static_cast<QRadioButton*>(QtWidget())) {
  SetCaption(controlSpec.caption);
  if (controlSpec.value.value_or(0) != 0) {
    // Partners are turned off silently, and no Action runs while the window is being built.
    for (RadioButton* partner : Partners()) partner->Mark(false);
    Mark(true);
  }
}

void RadioButton::SetCaption(const std::string& caption) {
  caption_ = caption;
  button_->setText(ToQt(caption));
}

bool RadioButton::Value() const { return button_->isChecked(); }

void RadioButton::Mark(bool value) { button_->setChecked(value); }

std::vector<RadioButton*> RadioButton::Partners() const {
  std::vector<RadioButton*> partners;
  for (Control* control : OwnerWindow().Controls()) {
    auto* radio = dynamic_cast<RadioButton*>(control);
    if (radio != nullptr && radio != this && radio->Parent() == Parent() && radio->Page() == Page()) {
      partners.push_back(radio);
    }
  }
  return partners;
}

void RadioButton::SetValue(bool value) {
  // No change, no Action; SetValue(false) turns only this button off and leaves partners alone.
  if (value == Value()) return;
  Mark(value);
  if (value) {
    for (RadioButton* partner : Partners()) {
      // Only partners that were on lose their value and get their Action, and all of them before
      // this button's own Action.
      if (!partner->Value()) continue;
      partner->Mark(false);
      if (partner->Action) partner->Action();
    }
  }
  if (Action) Action();
}

}  // namespace Platform
