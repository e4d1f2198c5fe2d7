// Every caption of every window's layout table fits its control in the
// interface font, measured as the style lays the control out: a caption
// wider than its control is cut off on screen.
#include "core/GlobalThings.h"
#include "core/PrefFileItem.h"
#include "mainwindow/MainWindow.h"
#include "platform/ui/WrappingCaptionButton.h"
#include "prefswindow/PrefsWindow.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>

#include <sstream>
#include <string>

namespace {

QString WithoutMnemonics(QString text) {
  text.replace("&&", QChar(1));
  text.remove('&');
  text.replace(QChar(1), '&');
  return text;
}

// Where the style draws a check box's or radio button's caption.
QRect CaptionArea(const QAbstractButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  const bool checkBox = qobject_cast<const QCheckBox*>(&button) != nullptr;
  return button.style()->subElementRect(checkBox ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents,
                                        &option, &button);
}

// A caption that wraps within its button's contents must fit their height,
// and each of its words their width.
bool WrappedCaptionFits(const QAbstractButton& button) {
  const QRect contents = CaptionArea(button);
  const QRect needed =
      button.fontMetrics().boundingRect(contents, Qt::TextWordWrap | Qt::TextShowMnemonic, button.text());
  return needed.width() <= contents.width() && needed.height() <= contents.height();
}

// Why the control's caption does not fit; empty when it does.
std::string Clipping(const Platform::Control& control) {
  const QWidget* widget = control.QtWidget();
  std::ostringstream why;
  auto tooWide = [&](int needed) {
    if (needed > widget->width()) why << control.Name() << " needs " << needed << " px of " << widget->width();
  };
  if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
    const QStyle* style = button->style();
    tooWide(button->fontMetrics().horizontalAdvance(WithoutMnemonics(button->text())) +
            style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
            2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button));
  } else if (const auto* box = qobject_cast<const QAbstractButton*>(widget)) {
    if (!Platform::CaptionWraps(*box)) {
      // The caption starts where the style puts it, after the indicator,
      // and is drawn clipped to the control: it fits when its glyphs end
      // within it.
      const QString shown = WithoutMnemonics(box->text());
      tooWide(CaptionArea(*box).left() + box->fontMetrics().tightBoundingRect(shown).right() + 1);
    } else if (!WrappedCaptionFits(*box)) {
      why << control.Name() << " does not fit in two lines";
    }
  } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
    if (label->text().isEmpty()) return {};
    if (!label->wordWrap()) {
      tooWide(label->sizeHint().width());
    } else if (label->heightForWidth(label->width()) > label->height()) {
      why << control.Name() << " needs " << label->heightForWidth(label->width()) << " px of height "
          << label->height();
    }
  } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
    // The title stands inset from the frame's corner.
    tooWide(group->fontMetrics().horizontalAdvance(group->title()) + 16);
  } else if (const auto* tabs = qobject_cast<const QTabWidget*>(widget)) {
    tooWide(tabs->tabBar()->sizeHint().width());
  }
  return why.str();
}

std::string ClippedCaptions(const Platform::Window& window) {
  std::string clipped;
  for (const Platform::Control* control : window.Controls()) {
    const std::string why = Clipping(*control);
    if (!why.empty()) clipped += window.ClassName() + "." + why + "\n";
  }
  return clipped;
}

class CaptionsFit : public ::testing::Test {
 protected:
  void SetUp() override {
    GlobalThings::brk.assign(1, '\r');
    GlobalThings::thisVersionNumber = "10.8";
    GlobalThings::AppPrefs = &store;
  }
  void TearDown() override {
    if (PrefsWindow::exists()) PrefsWindow::built().Close();
    if (MainWindow::exists()) delete &MainWindow::built();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    GlobalThings::AppPrefs = nullptr;
  }

  PrefFileItem store;
};

TEST_F(CaptionsFit, InTheMainWindow) { EXPECT_EQ(ClippedCaptions(MainWindow::instance()), ""); }

// The defaults button names each tab in turn.
TEST_F(CaptionsFit, InThePreferencesWindowOnEveryTab) {
  PrefsWindow& window = PrefsWindow::instance();
  for (int tab = 0; tab < 4; ++tab) {
    window.TabPanel1.SetValue(tab);
    EXPECT_EQ(ClippedCaptions(window), "") << "tab " << tab;
  }
}

}  // namespace
