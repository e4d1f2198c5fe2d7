// Check boxes and radio buttons tall enough for two lines of their caption
// show it wrapped onto two lines, whole, and toggle on a click on the
// second line; a button one line high keeps its caption on one line.
#include "platform/ui/CheckBox.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWidget>

using namespace Platform;

namespace {

const char kLongCaption[] = "Convert PNGs without a mask or with a useless mask to JPEGs";

const ControlSpec kLayout[] = {
    {.kind = ControlKind::CheckBox,
     .name = "TallCheck",
     .caption = kLongCaption,
     .bounds = {10, 10, 232, 30},
     .text = {.size = 11}},
    {.kind = ControlKind::RadioButton,
     .name = "TallRadio",
     .caption = kLongCaption,
     .bounds = {10, 50, 232, 30},
     .text = {.size = 11}},
    {.kind = ControlKind::CheckBox,
     .name = "ShortCheck",
     .caption = "Cable/ADSL/VDSL/T1/T3",
     .bounds = {10, 90, 180, 20},
     .text = {.size = 11}},
};

// The bands of rows of the caption's area that hold ink: one per shown line.
struct Band {
  int top, bottom;
};

std::vector<Band> InkBands(QWidget& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  const int captionLeft = button.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &button).left();
  const QImage image = button.grab().toImage();
  const QRgb background = image.pixel(image.width() - 1, 0);
  std::vector<Band> bands;
  bool inBand = false;
  for (int y = 0; y < image.height(); ++y) {
    bool ink = false;
    for (int x = captionLeft; x < image.width() && !ink; ++x) ink = image.pixel(x, y) != background;
    if (ink && !inBand) bands.push_back({y, y});
    if (ink) bands.back().bottom = y;
    inBand = ink;
  }
  return bands;
}

class WrappingCaptions : public ::testing::Test {
 protected:
  void SetUp() override { window.Show(); }

  Window window{{.title = "Captions", .width = 260, .height = 120}, kLayout};
};

}  // namespace

TEST_F(WrappingCaptions, ATallButtonShowsItsWholeCaptionOnTwoLinesAndAClickOnTheSecondToggles) {
  struct Case {
    const char* name;
    std::function<bool()> value;
  };
  auto& check = window.Find<CheckBox>("TallCheck");
  auto& radio = window.Find<RadioButton>("TallRadio");
  const Case cases[] = {{"TallCheck", [&] { return check.Value(); }}, {"TallRadio", [&] { return radio.Value(); }}};
  for (const Case& button : cases) {
    SCOPED_TRACE(button.name);
    QWidget& widget = *window.Find<Control>(button.name).QtWidget();
    const std::vector<Band> bands = InkBands(widget);
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_GT(bands.front().top, 0) << "the first line is not cut at the top";
    EXPECT_LT(bands.back().bottom, widget.height() - 1) << "the second line is not cut at the bottom";

    ASSERT_FALSE(button.value());
    const QPoint secondLine(widget.width() / 3, (bands.back().top + bands.back().bottom) / 2);
    QTest::mouseClick(&widget, Qt::LeftButton, {}, secondLine);
    EXPECT_TRUE(button.value());
  }
}

TEST_F(WrappingCaptions, AOneLineButtonKeepsItsCaptionOnOneLine) {
  EXPECT_EQ(InkBands(*window.Find<CheckBox>("ShortCheck").QtWidget()).size(), 1u);
}

TEST_F(WrappingCaptions, TheAccessKeyStillTogglesAWrappedCheckBox) {
  auto& check = window.Find<CheckBox>("TallCheck");
  check.SetCaption("&Keep every page of the web folder as it is, untouched and uncompressed");
  ASSERT_TRUE(QTest::qWaitForWindowActive(check.QtWidget()->window()));
  QTest::keyClick(window.Find<CheckBox>("ShortCheck").QtWidget(), Qt::Key_K, Qt::AltModifier);
  // Qt clicks a button on its access key after showing it pressed for a moment.
  EXPECT_TRUE(QTest::qWaitFor([&] { return check.Value(); }));
  EXPECT_EQ(InkBands(*check.QtWidget()).size(), 2u);
}
