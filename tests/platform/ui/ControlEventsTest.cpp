// Handlers run in the framework's order, on clicks and on values set from
// code; radio groups may have no button on; Return and Escape press the
// default and cancel buttons.
#include "GalleryWindow.h"

#include "platform/ui/HelpTags.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QProgressBar>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace GalleryTest;
using Events = std::vector<std::string>;

namespace {

// Shows a fresh GalleryWindow and then clears its event log, so each test's expectations list only
// the handler runs its own steps cause.
class ControlEvents : public ::testing::Test {
 protected:
  void SetUp() override {
    window.Show();
    window.events.clear();
  }
  // Clicks the middle of the control's Qt widget with the left button.
  void Click(Control& control) { QTest::mouseClick(control.QtWidget(), Qt::LeftButton); }

  GalleryWindow window;
};

// The values a progress bar showed when it was painted.
class PaintedValues : public QObject {
 public:
  explicit PaintedValues(QProgressBar& bar) : bar_(bar) { bar.installEventFilter(this); }
  // Records the bar's value at each paint and returns false, so the paint still takes place.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) values.push_back(bar_.value());
    return false;
  }
  std::vector<int> values;

 private:
  // Held by reference: the bar must outlive this filter.
  QProgressBar& bar_;
};

}  // namespace

// A click turns the box off and runs the action once. Setting false again runs nothing, and
// setting true runs it a second time.
TEST_F(ControlEvents, CheckBoxActsOnEveryChangeButNotOnSettingTheSameValue) {
  Click(window.LogCheck);
  EXPECT_FALSE(window.LogCheck.Value());
  window.LogCheck.SetValue(false);
  window.LogCheck.SetValue(true);
  EXPECT_EQ(window.events, (Events{"LogCheck_Action", "LogCheck_Action"}));
}

// The partner's off action runs before the clicked button's on action. A second click on a button
// that is already on changes nothing and logs nothing.
TEST_F(ControlEvents, RadioClickTurnsItsPartnerOffBeforeItsOwnActionRuns) {
  Click(window.ThoroughRadio);
  Click(window.ThoroughRadio);  // a button that is on stays on
  EXPECT_TRUE(window.ThoroughRadio.Value());
  EXPECT_FALSE(window.FastRadio.Value());
  EXPECT_EQ(window.events, (Events{"FastRadio_Action off", "ThoroughRadio_Action on"}));
}

// ChoiceA and ChoiceB leave FastRadio as it was. ChoiceB set to false from code leaves its group
// with no button on.
TEST_F(ControlEvents, RadioGroupsAreSeparateByParentAndMayHaveNoButtonOn) {
  window.ChoiceA.SetValue(true);
  EXPECT_TRUE(window.FastRadio.Value()) << "the group box's radio buttons are another group";
  window.ChoiceB.SetValue(true);
  EXPECT_FALSE(window.ChoiceA.Value());
  window.ChoiceB.SetValue(false);
  EXPECT_FALSE(window.ChoiceA.Value());
  EXPECT_FALSE(window.ChoiceB.Value());
  EXPECT_EQ(window.events,
            (Events{"ChoiceA_Action on", "ChoiceA_Action off", "ChoiceB_Action on", "ChoiceB_Action off"}));
}

// Inserting above the selected row moves its index from 2 to 3 without a Change. Removing it
// clears the selection, which logs the second Change. DeleteAllRows, AddRow and an index past the
// rows all leave the selection at -1 and log nothing more.
TEST_F(ControlEvents, PopupMenuChangesOnlyWhenItsSelectedRowChanges) {
  window.LevelPopup.SetListIndex(2);
  window.LevelPopup.InsertRow(0, "Lowest");  // the same row stays selected
  EXPECT_EQ(window.LevelPopup.Text(), "High");
  EXPECT_EQ(window.LevelPopup.ListIndex(), 3);
  window.LevelPopup.RemoveRow(3);
  EXPECT_EQ(window.LevelPopup.ListIndex(), -1);
  window.LevelPopup.DeleteAllRows();  // nothing was selected
  window.LevelPopup.AddRow("Only");   // unlike Qt, adding selects nothing
  EXPECT_EQ(window.LevelPopup.ListIndex(), -1);
  window.LevelPopup.SetListIndex(5);
  EXPECT_EQ(window.LevelPopup.ListIndex(), -1);
  EXPECT_EQ(window.events, (Events{"LevelPopup_Change", "LevelPopup_Change"}));
}

// SetValue(120) is clamped to the maximum of 100, and PageDown from there gives 90. A change from
// code and a change from keys each log ValueChanged.
TEST_F(ControlEvents, SliderReportsValuesFromCodeAndKeysClampedToItsRange) {
  window.QualitySlider.SetValue(120);
  EXPECT_EQ(window.QualitySlider.Value(), 100);
  window.QualitySlider.QtWidget()->setFocus();
  QTest::keyClick(window.QualitySlider.QtWidget(), Qt::Key_PageDown);
  EXPECT_EQ(window.QualitySlider.Value(), 90);
  EXPECT_EQ(window.events, (Events{"QualitySlider_ValueChanged", "QualitySlider_ValueChanged"}));
}

// The mask drops "a", "-" and "x", and the field's length refuses the fifth digit, "7".
TEST_F(ControlEvents, MaskedFieldTakesDigitsUpToItsLengthAndReportsEachChange) {
  window.YearField.SetText("");
  QTest::keyClicks(window.YearField.QtWidget(), "1a9-9x87");
  EXPECT_EQ(window.YearField.Text(), "1998");
  EXPECT_EQ(window.events.size(), 5u);  // the code's SetText and four digits
}

// A KeyDown handler returning true takes the key, so the typed digits never reach the text. A key
// that types no text, such as Left, is not passed to it, while Return is passed as CR. SetMask("")
// lifts the digit mask first. Return adds nothing to YearField, but NotesField inserts it as CR.
TEST_F(ControlEvents, KeyDownSeesEachTypedKeyAndKeepsTheOnesItTakes) {
  std::vector<std::string> keys;
  auto takeDigits = [&keys](const std::string& key) {
    keys.push_back(key);
    return key >= "0" && key <= "9";
  };
  window.YearField.SetText("");
  window.YearField.SetMask("");
  window.YearField.KeyDown = takeDigits;
  QTest::keyClicks(window.YearField.QtWidget(), "a1b");
  QTest::keyClick(window.YearField.QtWidget(), Qt::Key_Left);  // types no text
  QTest::keyClick(window.YearField.QtWidget(), Qt::Key_Return);
  EXPECT_EQ(window.YearField.Text(), "ab");
  EXPECT_EQ(keys, (std::vector<std::string>{"a", "1", "b", "\r"}));

  keys.clear();
  window.NotesField.SetText("");
  window.NotesField.KeyDown = takeDigits;
  QTest::keyClicks(window.NotesField.QtWidget(), "x2");
  QTest::keyClick(window.NotesField.QtWidget(), Qt::Key_Return);
  EXPECT_EQ(window.NotesField.Text(), "x\r");
  EXPECT_EQ(keys, (std::vector<std::string>{"x", "2", "\r"}));
}

// SetSelText inserts at the selection even when the field is read-only, and the inserted CR is
// kept. Afterwards the selection starts just past the inserted text, at 4.
TEST_F(ControlEvents, SelectionReplacesTextInReadOnlyFieldsToo) {
  window.NotesField.SetText("abc");
  window.NotesField.SetReadOnly(true);
  window.NotesField.SetSelStart(3);
  window.NotesField.SetSelText("\rdef");
  EXPECT_EQ(window.NotesField.Text(), "abc\rdef");
  window.NotesField.SetSelStart(1);
  window.NotesField.SetSelLength(2);
  EXPECT_EQ(window.NotesField.SelText(), "bc");

  window.YearField.SetReadOnly(true);
  window.YearField.SetSelStart(2);
  window.YearField.SetSelLength(2);
  window.YearField.SetSelText("13");
  EXPECT_EQ(window.YearField.Text(), "2013");
  EXPECT_EQ(window.YearField.SelStart(), 4);
}

// A click on the second tab logs the first Change and SetValue(0) logs the second. An index with
// no tab changes nothing.
TEST_F(ControlEvents, TabPanelChangesOnClicksAndFromCode) {
  auto* tabs = static_cast<QTabWidget*>(window.Tabs.QtWidget());
  QTabBar* bar = tabs->tabBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
  EXPECT_EQ(window.Tabs.Value(), 1);
  window.Tabs.SetValue(0);
  window.Tabs.SetValue(7);  // no such tab
  EXPECT_EQ(window.events, (Events{"Tabs_Change", "Tabs_Change"}));
}

// In order: the click, Push, Return on the window, then Enter in YearField, which reaches the
// default button. Escape presses Cancel. Auto-repeated Return and Enter press nothing, and neither
// does Return once OK is disabled.
TEST_F(ControlEvents, ButtonsRunTheirActionOnClickPushReturnAndEscape) {
  Click(window.OKButton);
  window.CancelButton.Push();
  QTest::keyClick(window.QtWindow(), Qt::Key_Return);
  QTest::keyClick(window.YearField.QtWidget(), Qt::Key_Enter);  // a field passes Return on
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {   // a held key's repeats press nothing
    // The last argument marks the event as auto-repeated.
    QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, "\r", true);
    QApplication::sendEvent(window.QtWindow(), &repeat);
  }
  QTest::keyClick(window.QtWindow(), Qt::Key_Escape);
  window.OKButton.SetEnabled(false);
  QTest::keyClick(window.QtWindow(), Qt::Key_Return);
  EXPECT_EQ(window.events, (Events{"OKButton_Action", "CancelButton_Action", "OKButton_Action", "OKButton_Action",
                                   "CancelButton_Action"}));
}

// When MouseDown returns true it takes the click: it gets the press position in the widget's
// coordinates, MouseUp follows, and the button's action does not run. When MouseDown returns false
// the action runs and MouseUp is not called.
TEST_F(ControlEvents, MouseDownThatTakesTheClickGetsMouseUpAndTheControlDoesNot) {
  window.OKButton.MouseDown = [&](int x, int y) {
    window.events.push_back("OKButton_MouseDown " + std::to_string(x) + "," + std::to_string(y));
    return true;
  };
  window.OKButton.MouseUp = [&](int, int) { window.events.push_back("OKButton_MouseUp"); };
  QTest::mouseClick(window.OKButton.QtWidget(), Qt::LeftButton, {}, QPoint(5, 6));
  EXPECT_EQ(window.events, (Events{"OKButton_MouseDown 5,6", "OKButton_MouseUp"}));

  window.events.clear();
  window.OKButton.MouseDown = [&](int, int) { return false; };
  Click(window.OKButton);
  EXPECT_EQ(window.events, (Events{"OKButton_Action"}));
}

// With a maximum of 0 the bar shows busy, yet Value still returns the 7 that was set.
TEST_F(ControlEvents, ProgressBarKeepsItsValueAndShowsBusyAtMaximumZero) {
  window.Progress.SetMaximum(0);
  window.Progress.SetValue(7);
  EXPECT_EQ(window.Progress.Maximum(), 0);
  EXPECT_EQ(window.Progress.Value(), 7);
}

// Painted when events next run, once for every value set before, with the
// last; setting a value paints nothing at once.
TEST_F(ControlEvents, ProgressBarIsPaintedWhenEventsNextRunWithTheLastValue) {
  auto* bar = qobject_cast<QProgressBar*>(window.Progress.QtWidget());
  ASSERT_NE(bar, nullptr);
  window.Progress.SetMaximum(100);
  // Lets the paints for the new maximum happen before the filter starts recording.
  QTest::qWait(20);
  const PaintedValues painted(*bar);

  for (int value = 1; value <= 100; ++value) window.Progress.SetValue(value);
  EXPECT_TRUE(painted.values.empty());
  QTest::qWait(20);
  // A hundred values set in a row lead to one paint, showing the last value.
  EXPECT_EQ(painted.values, std::vector<int>{100});
}

// A worker moves the bar at every file: the bar takes only the last value
// and maximum, when events next run, whatever was set before.
TEST_F(ControlEvents, ProgressBarTakesOnlyTheLastValueAndMaximumSetBeforeEventsRun) {
  auto* bar = qobject_cast<QProgressBar*>(window.Progress.QtWidget());
  ASSERT_NE(bar, nullptr);
  window.Progress.SetMaximum(100);
  window.Progress.SetValue(0);
  // Lets the bar take the maximum of 100 and the value 0 before valueChanged is watched.
  QTest::qWait(20);
  std::vector<int> taken;
  QObject::connect(bar, &QProgressBar::valueChanged, [&](int value) { taken.push_back(value); });

  for (int value = 1; value <= 300; ++value) window.Progress.SetValue(value);
  window.Progress.SetMaximum(300);
  // Nothing has reached the Qt bar before events run, although Value already reports 300.
  EXPECT_TRUE(taken.empty());
  EXPECT_EQ(window.Progress.Value(), 300) << "the property holds what was set at once";
  QTest::qWait(20);
  EXPECT_EQ(taken, std::vector<int>{300});
  EXPECT_EQ(bar->maximum(), 300);
}

// Point 7,20 lies left of the check box and so falls only on Carrier, while 50,20 falls on both. A
// disabled check box without a tag of its own shows Carrier's tag, and once it has its own it
// shows that one. HelpTags::SetEnabled(false) empties every tag.
TEST(HelpTags, DisabledControlWithoutATagShowsTheTagOfTheControlUnderIt) {
  const ControlSpec layout[] = {
      {.kind = ControlKind::Canvas, .name = "Carrier", .bounds = {5, 10, 120, 22}, .helpTag = "why it is disabled"},
      {.kind = ControlKind::CheckBox, .name = "Option", .caption = "Option", .bounds = {10, 11, 110, 20}},
  };
  Window window({.width = 200, .height = 100}, layout);
  CheckBox& option = window.Find<CheckBox>("Option");
  EXPECT_EQ(HelpTags::TagAt(window, 50, 20), "") << "an enabled control shows its own, empty tag";
  EXPECT_EQ(HelpTags::TagAt(window, 7, 20), "why it is disabled");
  option.SetEnabled(false);
  EXPECT_EQ(HelpTags::TagAt(window, 50, 20), "why it is disabled");
  option.SetHelpTag("own tag");
  EXPECT_EQ(HelpTags::TagAt(window, 50, 20), "own tag");
  HelpTags::SetEnabled(false);
  EXPECT_EQ(HelpTags::TagAt(window, 50, 20), "");
  // Help tags are turned back on here because the setting outlasts this test.
  HelpTags::SetEnabled(true);
}
