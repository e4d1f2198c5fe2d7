// The main window as it stands when built, before its Open handlers run:
// every control of the window's layout with its kind, caption or text,
// geometry and initial state, written out here from the window's
// description rather than from the code; how the controls follow a resize;
// the size limits; and the keys its buttons answer.
#include "MainWindowFixture.h"

#include "ControlCaption.h"

#include "platform/ui/ControlLookup.h"

#include <QMainWindow>
#include <QTest>
#include <QTextEdit>

#include <optional>
#include <set>
#include <string>

using namespace Platform;
using TestSupport::CaptionOf;

namespace {

// The empty optional marks controls that carry no on/off value, so it matches what ValueOf returns
// for every kind other than check boxes and radio buttons.
constexpr std::optional<bool> kNoValue;

// One expected control per row. The first test compares row i with the control at index i, so the
// rows must stay in the window's creation order.
struct Row {
  const char* name;
  ControlKind kind;
  const char* caption;
  // Compared whole with == against GetBounds(). The resize test edits its left, top, width and
  // height members one at a time.
  Bounds bounds;
  bool visible;
  bool enabled;
  std::optional<bool> value;
  int textSize;  // 0: the platform's standard size
};

// Named flags keep the table's columns readable. kShown and kEnabled are both true, so the
// compiler cannot catch the visible and enabled columns being swapped; only a failing row would
// show it.
constexpr bool kShown = true, kHidden = false, kEnabled = true, kDisabled = false;
// Optionals rather than bools, so check box and radio button rows compare directly with ValueOf's
// std::optional result.
constexpr std::optional<bool> kOn = true, kOff = false;

// The window's control table, in creation order (timers apart).
const Row kTable[] = {
    {"LogLineCopied", ControlKind::StaticText, "Log Line Copied", {155, 0, 330, 18}, kHidden, kEnabled, kNoValue, 10},
    {"VersionNumber", ControlKind::StaticText, "", {20, 7, 50, 12}, kShown, kEnabled, kNoValue, 9},
    {"PrintField", ControlKind::EditField, "", {25, 25, 500, 30}, kHidden, kEnabled, kNoValue, 10},
    {"ProgressBar1", ControlKind::ProgressBar, "", {20, 302, 495, 12}, kShown, kEnabled, kNoValue, 0},
    {"StopProcessButton", ControlKind::PushButton, "S&top", {554, 299, 60, 18}, kShown, kEnabled, kNoValue, 11},
    {"SelectButton", ControlKind::PushButton, "&Select...", {183, 471, 82, 20}, kShown, kEnabled, kNoValue, 12},
    {"HideButton", ControlKind::PushButton, "Hide/Show ", {20, 351, 126, 20}, kShown, kDisabled, kNoValue, 12},
    {"HistoryLogButton", ControlKind::PushButton, "Histor&y Log", {20, 411, 126, 20}, kShown, kEnabled, kNoValue, 12},
    {"OptimizeWebFolder", ControlKind::StaticText, "Web Folder: ", {180, 351, 250, 20}, kShown, kEnabled, kNoValue, 12},
    {"PrefButton", ControlKind::PushButton, "Preferences", {20, 471, 126, 20}, kShown, kEnabled, kNoValue, 12},
    {"SelectAFile", ControlKind::RadioButton, "F&ile", {180, 383, 50, 20}, kShown, kEnabled, kOff, 12},
    {"SelectAFolder", ControlKind::RadioButton, "Fo&lder -", {180, 407, 70, 20}, kShown, kEnabled, kOff, 12},
    {"SelectWebFolder", ControlKind::RadioButton, "Entire &Web Folder", {180, 431, 130, 20}, kShown, kEnabled, kOn, 12},
    {"CurrentProcess", ControlKind::StaticText, "Status:", {20, 318, 45, 15}, kShown, kEnabled, kNoValue, 11},
    {"FilesProcessingNumber", ControlKind::StaticText, "", {460, 318, 34, 15}, kShown, kEnabled, kNoValue, 11},
    {"van", ControlKind::StaticText, "of", {501, 318, 12, 15}, kHidden, kEnabled, kNoValue, 11},
    {"FilesTotalNumber", ControlKind::StaticText, "", {517, 318, 34, 15}, kShown, kEnabled, kNoValue, 11},
    {"CurrentProcessString", ControlKind::StaticText, "", {69, 318, 390, 15}, kShown, kEnabled, kNoValue, 11},
    {"OutputPath", ControlKind::StaticText, "Output Path:", {167, 511, 70, 15}, kShown, kEnabled, kNoValue, 11},
    {"OutputPathString", ControlKind::StaticText, "", {239, 511, 379, 15}, kShown, kEnabled, kNoValue, 11},
    {"WindowsMenuLine", ControlKind::Separator, "", {-1, 0, 637, 1}, kShown, kEnabled, kNoValue, 0},
    {"LogList", ControlKind::ListBox, "", {20, 20, 595, 265}, kShown, kEnabled, kNoValue, 11},
    {"Hints",
     ControlKind::StaticText,
     "Select a file, a folder or the entire web folder. Or drag your stuff to this DROP SPOT.",
     {450, 349, 170, 110},
     kHidden,
     kDisabled,
     kNoValue,
     11},
    {"SmartHandlingOn", ControlKind::CheckBox, "Sm&art Handling", {315, 431, 116, 20}, kShown, kDisabled, kOff, 12},
    {"SmartModeDisplay", ControlKind::StaticText, "Date + Time", {330, 451, 100, 15}, kShown, kEnabled, kNoValue, 11},
    {"CodeField", ControlKind::EditField, "", {20, 20, 595, 266}, kHidden, kEnabled, kNoValue, 11},
    {"ViewButton", ControlKind::PushButton, "View &Page", {473, 471, 124, 20}, kShown, kDisabled, kNoValue, 12},
    {"Separator1", ControlKind::Separator, "", {165, 349, 4, 146}, kShown, kEnabled, kNoValue, 0},
    {"Separator2", ControlKind::Separator, "", {436, 349, 4, 146}, kShown, kEnabled, kNoValue, 0},
    {"Separator3", ControlKind::Separator, "", {20, 336, 595, 4}, kShown, kEnabled, kNoValue, 0},
    {"Separator4", ControlKind::Separator, "", {20, 503, 595, 4}, kShown, kEnabled, kNoValue, 0},
    {"Canvas2", ControlKind::Canvas, "", {248, 404, 72, 21}, kShown, kEnabled, kNoValue, 0},
    {"Canvas1", ControlKind::Canvas, "", {621, 526, 14, 14}, kHidden, kEnabled, kNoValue, 0},
    {"doRecursive", ControlKind::CheckBox, "Recursive", {251, 407, 76, 17}, kShown, kDisabled, kOn, 11},
    {"ProgressWheel1", ControlKind::ProgressWheel, "", {528, 302, 16, 16}, kHidden, kEnabled, kNoValue, 0},
    {"SinceButton", ControlKind::PushButton, "Select Date...", {331, 470, 94, 18}, kHidden, kEnabled, kNoValue, 11},
    {"HelpWindowInfo", ControlKind::CheckBox, "Enable Help Tags", {20, 509, 120, 20}, kShown, kEnabled, kOn, 11},
    {"cursorMac", ControlKind::StaticText, "", {344, 451, 81, 15}, kShown, kEnabled, kNoValue, 0},
};

// Only CheckBox and RadioButton expose Value(); every other control gives nullopt. For example,
// SelectWebFolder is a RadioButton built on, so this returns true and matches the row's kOn, while
// the label VersionNumber returns nullopt and matches kNoValue.
std::optional<bool> ValueOf(const Control& control) {
  if (auto* box = dynamic_cast<const CheckBox*>(&control)) return box->Value();
  if (auto* radio = dynamic_cast<const RadioButton*>(&control)) return radio->Value();
  return std::nullopt;
}

using MainWindowLayoutTest = FreshMainWindow;

}  // namespace

TEST_F(MainWindowLayoutTest, BuildsEveryControlWithItsKindCaptionGeometryAndInitialState) {
  MainWindow& window = MainWindow::built();
  // ASSERT rather than EXPECT, because the loop indexes kTable by the window's count. A window
  // with more controls than rows would otherwise read past the table.
  ASSERT_EQ(window.ControlCount(), static_cast<int>(std::size(kTable)));
  for (int i = 0; i < window.ControlCount(); ++i) {
    const Row& row = kTable[i];
    const Control& control = window.ControlAt(i);
    // All expectations sit in one loop, so the trace tags each failure with the row's control
    // name.
    SCOPED_TRACE(row.name);
    EXPECT_EQ(control.Name(), row.name);
    EXPECT_EQ(control.Kind(), row.kind);
    // CaptionOf reads whichever caption or text the control has, so labels, buttons and fields all
    // compare against the single caption column.
    EXPECT_EQ(CaptionOf(control), row.caption);
    EXPECT_EQ(control.GetBounds(), row.bounds);
    EXPECT_EQ(control.Visible(), row.visible);
    EXPECT_EQ(control.Enabled(), row.enabled);
    // Compares two optionals, so a valued control built without a value, or the reverse, fails
    // here.
    EXPECT_EQ(ValueOf(control), row.value);
    EXPECT_EQ(control.TextSize(), row.textSize);
  }
}

TEST_F(MainWindowLayoutTest, GivesLabelsAndFieldsTheirStyleAndTags) {
  MainWindow& window = MainWindow::built();
  EXPECT_EQ(window.Title(), "Quillmere");
  EXPECT_EQ(window.Width(), 635);
  EXPECT_EQ(window.Height(), 540);
  // Built but not shown. Only opening through instance() shows it, as the properties tests check.
  EXPECT_FALSE(window.Visible());

  EXPECT_EQ(window.LogLineCopied.TextColor(), (Color{0x00, 0x93, 0x00}));
  EXPECT_EQ(window.LogLineCopied.TextAlignment(), Alignment::Center);
  EXPECT_EQ(window.VersionNumber.TextColor(), (Color{0x66, 0x66, 0x66}));
  EXPECT_EQ(window.Hints.TextColor(), (Color{0x00, 0x00, 0x64}));
  EXPECT_TRUE(window.Hints.MultiLine());
  EXPECT_EQ(window.SmartModeDisplay.TextColor(), (Color{0x7F, 0x7F, 0x7F}));
  EXPECT_EQ(window.SmartModeDisplay.TextAlignment(), Alignment::Center);
  EXPECT_EQ(window.FilesProcessingNumber.TextAlignment(), Alignment::Right);
  // Every control is checked, so adding styling to any other control fails here. Underline is
  // expected only on SmartModeDisplay.
  for (const Control* control : window.Controls()) {
    EXPECT_FALSE(control->Bold()) << control->Name();
    EXPECT_FALSE(control->Italic()) << control->Name();
    EXPECT_EQ(control->Underline(), control->Name() == "SmartModeDisplay") << control->Name();
  }
  // cursorMac is a child of the mode label. Both appear in movedRight below, so they shift
  // together on a resize.
  EXPECT_EQ(window.cursorMac.Parent(), &window.SmartModeDisplay);

  EXPECT_EQ(window.LogList.ColumnCount(), 3);
  // Column widths are given as one percentage string for the three columns, adding up to 100.
  EXPECT_EQ(window.LogList.ColumnWidths(), "80%,14%,6%");
  EXPECT_TRUE(window.LogList.HasHeading());
  EXPECT_EQ(window.LogList.Heading(0), "File");
  EXPECT_EQ(window.LogList.Heading(1), "Bytes Saved");
  EXPECT_EQ(window.LogList.Heading(2), "%");
  EXPECT_EQ(window.LogList.ListCount(), 0);
  EXPECT_FALSE(window.LogList.MultipleSelection());
  EXPECT_EQ(window.LogList.SortedColumn(), -1);
  // Both read -1 on a freshly built list with no rows.
  EXPECT_EQ(window.LogList.HeadingIndex(), -1);

  EXPECT_TRUE(window.PrintField.MultiLine());
  EXPECT_FALSE(window.PrintField.ReadOnly());
  // QtArea exposes the underlying QTextEdit. acceptRichText is what tells the styled print field
  // from the plain code field; the streamed word names the expectation in a failure.
  EXPECT_TRUE(window.PrintField.QtArea()->acceptRichText()) << "styled";
  EXPECT_TRUE(window.CodeField.MultiLine());
  EXPECT_TRUE(window.CodeField.ReadOnly());
  EXPECT_FALSE(window.CodeField.QtArea()->acceptRichText()) << "plain";

  // One tag is shared by the Recursive box and Canvas2, the canvas placed beside it.
  const std::string subfolders = "Optimize files also in subfolders of a selected folder.";
  EXPECT_EQ(window.doRecursive.HelpTag(), subfolders);
  EXPECT_EQ(window.Canvas2.HelpTag(), subfolders);
  EXPECT_EQ(window.SinceButton.HelpTag(),
            "Select a date for handling only files which have been changed since that date. The default date is "
            "yesterday.");
  EXPECT_EQ(window.HelpWindowInfo.HelpTag(),
            "Activate the Help Tags that appear when you move the pointer over controls that need some explanation.");
  EXPECT_EQ(window.OutputPathString.HelpTag(),
            "You can change the output path by choosing 'Relocate Optimizer Output Folder' from the Configure menu. "
            "Do not move the Optimizer Output folder manually!");
}

// ControlOf finds a control by the window's class name and the control's name. The addresses are
// compared, so it must return the window's own member, and an unknown name throws
// NilObjectException.
TEST_F(MainWindowLayoutTest, OtherModulesReachItsControlsByTheWindowsClassName) {
  MainWindow& window = MainWindow::built();
  EXPECT_EQ(&ControlOf<StaticText>("MainWindow", "CurrentProcessString"), &window.CurrentProcessString);
  EXPECT_EQ(&ControlOf<ProgressBar>("MainWindow", "ProgressBar1"), &window.ProgressBar1);
  EXPECT_THROW(ControlOf<StaticText>("MainWindow", "NoSuchControl"), NilObjectException);
}

TEST_F(MainWindowLayoutTest, TimersStartOffWithTheirPeriods) {
  MainWindow& window = MainWindow::built();
  // Each timer is paired with the period it is built with. All of them must start Off so nothing
  // fires before the window opens.
  const std::pair<const Timer*, int> timers[] = {
      {&window.Timer1, 500},    {&window.Timer2, 100},  {&window.Timer3, 5000}, {&window.Timer4, 300},
      {&window.Timer5, 10000},  {&window.Timer7, 3000}, {&window.Timer8, 300},  {&window.Timer9, 30000},
      {&window.Timer10, 10000}, {&window.Timer11, 300}, {&window.Timer12, 300},
  };
  for (const auto& [timer, period] : timers) {
    EXPECT_EQ(timer->Mode(), TimerMode::Off);
    EXPECT_EQ(timer->Period(), period);
  }
}

// Grows the window by 100 in width and 50 in height, then checks every row against its table
// bounds adjusted by the anchoring sets.
TEST_F(MainWindowLayoutTest, ResizingStretchesAndMovesExactlyTheAnchoredControls) {
  MainWindow& window = MainWindow::built();
  const std::set<std::string> wider = {"LogList",       "CodeField",       "ProgressBar1", "CurrentProcessString",
                                       "LogLineCopied", "WindowsMenuLine", "Separator3",   "Separator4"};
  // A resize fits the output-path label to its text (WindowPreferencesTest).
  const auto widthOf = [&window](const std::string& name, Bounds bounds) {
    // Resizing fits OutputPathString to its text, so its expected width is taken from the control
    // itself while its position is still checked.
    if (name == "OutputPathString") bounds.width = window.Find(name).GetBounds().width;
    return bounds;
  };
  const std::set<std::string> movedRight = {"StopProcessButton",
                                            "ProgressWheel1",
                                            "FilesProcessingNumber",
                                            "van",
                                            "FilesTotalNumber",
                                            "OptimizeWebFolder",
                                            "SelectAFile",
                                            "SelectAFolder",
                                            "SelectWebFolder",
                                            "doRecursive",
                                            "SmartHandlingOn",
                                            "SmartModeDisplay",
                                            "cursorMac",
                                            "SelectButton",
                                            "Separator1",
                                            "Separator2",
                                            "Hints",
                                            "ViewButton",
                                            "Canvas1"};
  // Only the two full-size list areas gain height. Being in this set also keeps them from moving
  // down.
  const std::set<std::string> higher = {"LogList", "CodeField"};
  // Pinned to the top: these keep their top edge, though LogLineCopied and WindowsMenuLine still
  // widen.
  const std::set<std::string> staysPut = {"LogLineCopied", "WindowsMenuLine", "VersionNumber",
                                          "PrintField",    "Canvas2",         "SinceButton"};

  window.SetWidth(735);
  window.SetHeight(590);
  ASSERT_EQ(window.Width(), 735);
  ASSERT_EQ(window.Height(), 590);
  for (std::size_t i = 0; i < std::size(kTable); ++i) {
    const Row& row = kTable[i];
    const std::string name = row.name;
    // Any control neither stretched in height nor pinned follows the bottom edge. For example,
    // HideButton is in no set, so only its top grows by 50, while LogList gains 100 in width and
    // 50 in height and keeps its position.
    const bool movesDown = higher.count(name) == 0 && staysPut.count(name) == 0;
    Bounds expected = row.bounds;
    if (wider.count(name)) expected.width += 100;
    if (movedRight.count(name)) expected.left += 100;
    if (higher.count(name)) expected.height += 50;
    if (movesDown) expected.top += 50;
    EXPECT_EQ(window.Find(name).GetBounds(), widthOf(name, expected)) << name;
  }

  // Shrinking back must restore every row exactly, which shows the anchoring is reversible without
  // drift.
  window.SetWidth(635);
  window.SetHeight(540);
  for (const Row& row : kTable) EXPECT_EQ(window.Find(row.name).GetBounds(), widthOf(row.name, row.bounds)) << row.name;
}

TEST_F(MainWindowLayoutTest, CannotBeMadeSmallerThanItOpens) {
  MainWindow& window = MainWindow::built();
  // Requests below the minimum are clamped to 635 by 540, the size the window is built with.
  window.SetWidth(500);
  window.SetHeight(300);
  EXPECT_EQ(window.Width(), 635);
  EXPECT_EQ(window.Height(), 540);
  EXPECT_EQ(window.MinWidth(), 635);
  EXPECT_EQ(window.MinHeight(), 540);
  EXPECT_EQ(window.MaxWidth(), 32000);
  EXPECT_EQ(window.MaxHeight(), 32000);
  EXPECT_TRUE(window.Resizable());

  // Nor by dragging the frame's edge.
  window.Show();
  // Snapshot of every control's bounds, to prove that a frame resize moves nothing.
  std::vector<Bounds> before;
  for (const Control* control : window.Controls()) before.push_back(control->GetBounds());
  // Resizes the Qt window directly, bypassing SetWidth and SetHeight, as a drag of the frame
  // would.
  window.QtWindow()->resize(300, 200);
  EXPECT_EQ(window.Width(), 635);
  EXPECT_EQ(window.Height(), 540);
  for (int i = 0; i < window.ControlCount(); ++i) {
    EXPECT_EQ(window.ControlAt(i).GetBounds(), before[static_cast<std::size_t>(i)]) << window.ControlAt(i).Name();
  }
}

TEST_F(MainWindowLayoutTest, ReturnPressesSelectAndNoButtonAnswersEscape) {
  MainWindow& window = MainWindow::built();
  std::vector<std::string> pressed;
  // Every push button is enabled and its Action replaced with a recorder, so even the disabled
  // HideButton and ViewButton would be caught if they answered a key.
  for (Control* control : window.Controls()) {
    if (auto* button = dynamic_cast<PushButton*>(control)) {
      button->SetEnabled(true);
      button->Action = [&pressed, button] { pressed.push_back(button->Name()); };
    }
  }
  window.Show();
  QTest::keyClick(window.QtWindow(), Qt::Key_Escape);
  // No button acts as the cancel button, so Escape presses nothing.
  EXPECT_TRUE(pressed.empty());
  QTest::keyClick(window.QtWindow(), Qt::Key_Return);
  // Exactly one press is recorded: SelectButton is the only default button.
  EXPECT_EQ(pressed, std::vector<std::string>{"SelectButton"});
}
