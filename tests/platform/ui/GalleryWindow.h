// A test window holding every kind of control, built from a layout table
// the way the program's windows are: a tab panel with a group box of a
// check box and two radio buttons, a popup menu and a slider on its first
// tab and a label on its second; single- and multi-line edit fields; a
// progress bar and wheel; a separator, a canvas, a rectangle and a page
// panel; a radio group of the window itself that starts with none on; a
// default and a cancel button. Every handler notes "Name_Event" in `events`.
#pragma once

#include "platform/ui/Canvas.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/EditField.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/PagePanel.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/ProgressWheel.h"
#include "platform/ui/PushButton.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/Rectangle.h"
#include "platform/ui/Separator.h"
#include "platform/ui/Slider.h"
#include "platform/ui/StaticText.h"
#include "platform/ui/TabPanel.h"
#include "platform/ui/Window.h"

#include <string>
#include <vector>

namespace GalleryTest {

using namespace Platform;

inline const ControlSpec kGalleryLayout[] = {
    {.kind = ControlKind::TabPanel,
     .name = "Tabs",
     .bounds = {12, 10, 316, 214},
     .text = {.size = 12},
     .rows = {"General", "Details"}},
    {.kind = ControlKind::GroupBox,
     .name = "OptionsGroup",
     .caption = "Options",
     .bounds = {24, 44, 292, 98},
     .parent = "Tabs",
     .text = {.size = 12}},
    {.kind = ControlKind::CheckBox,
     .name = "LogCheck",
     .caption = "Keep a &log of every run",
     .bounds = {38, 68, 260, 20},
     .parent = "OptionsGroup",
     .text = {.size = 12},
     .value = 1},
    {.kind = ControlKind::RadioButton,
     .name = "FastRadio",
     .caption = "&Fast",
     .bounds = {38, 94, 80, 20},
     .parent = "OptionsGroup",
     .text = {.size = 12},
     .value = 1},
    {.kind = ControlKind::RadioButton,
     .name = "ThoroughRadio",
     .caption = "&Thorough",
     .bounds = {128, 94, 110, 20},
     .parent = "OptionsGroup",
     .text = {.size = 12}},
    {.kind = ControlKind::StaticText,
     .name = "LevelLabel",
     .caption = "Level:",
     .bounds = {24, 158, 50, 18},
     .parent = "Tabs",
     .text = {.size = 12, .alignment = Alignment::Right}},
    {.kind = ControlKind::PopupMenu,
     .name = "LevelPopup",
     .bounds = {80, 154, 90, 24},
     .parent = "Tabs",
     .text = {.size = 12},
     .value = 1,
     .rows = {"Low", "Medium", "High"}},
    {.kind = ControlKind::Slider,
     .name = "QualitySlider",
     .bounds = {184, 158, 130, 18},
     .parent = "Tabs",
     .value = 70,
     .minimum = 40,
     .maximum = 100,
     .lineStep = 1,
     .pageStep = 10},
    {.kind = ControlKind::StaticText,
     .name = "DetailsText",
     .caption = "Details are shown on the second tab.\rThey are hidden while the first tab is selected.",
     .bounds = {28, 48, 280, 60},
     .parent = "Tabs",
     .page = 1,
     .text = {.size = 11},
     .multiLine = true},
    {.kind = ControlKind::StaticText,
     .name = "YearLabel",
     .caption = "Year:",
     .bounds = {344, 16, 44, 18},
     .anchors = LockTop | LockRight,
     .text = {.size = 12}},
    {.kind = ControlKind::EditField,
     .name = "YearField",
     .caption = "2005",
     .bounds = {392, 12, 56, 22},
     .anchors = LockTop | LockRight,
     .text = {.size = 12, .alignment = Alignment::Center},
     .edit = {.maxLength = 4, .mask = "####"}},
    {.kind = ControlKind::EditField,
     .name = "NotesField",
     .caption = "Multi-line text\rwith a second line.",
     .bounds = {344, 44, 164, 112},
     .anchors = LockLeft | LockTop | LockRight | LockBottom,
     .text = {.size = 11},
     .edit = {.multiLine = true, .verticalScrollBar = true}},
    {.kind = ControlKind::ProgressBar,
     .name = "Progress",
     .bounds = {344, 170, 138, 12},
     .anchors = LockLeft | LockRight | LockBottom,
     .value = 40,
     .maximum = 100},
    {.kind = ControlKind::ProgressWheel,
     .name = "Wheel",
     .bounds = {490, 168, 16, 16},
     .anchors = LockRight | LockBottom},
    {.kind = ControlKind::Separator,
     .name = "Divider",
     .bounds = {12, 234, 496, 4},
     .anchors = LockLeft | LockRight | LockBottom},
    {.kind = ControlKind::Canvas,
     .name = "Sketch",
     .bounds = {12, 248, 100, 64},
     .anchors = LockLeft | LockBottom,
     .helpTag = "A canvas that draws itself.",
     .takesFocus = false},
    {.kind = ControlKind::Rectangle,
     .name = "Swatch",
     .bounds = {124, 248, 64, 64},
     .anchors = LockLeft | LockBottom,
     .backColor = Color{0x33, 0x66, 0x99},
     .borderColor = Color{0x11, 0x22, 0x33}},
    {.kind = ControlKind::PagePanel,
     .name = "Pages",
     .bounds = {200, 248, 308, 64},
     .anchors = LockLeft | LockRight | LockBottom,
     .rows = {"first", "second"}},
    {.kind = ControlKind::StaticText,
     .name = "PageOneText",
     .caption = "Page one: centred, underlined, green",
     .bounds = {200, 256, 308, 18},
     .anchors = LockLeft | LockRight | LockBottom,
     .parent = "Pages",
     .text = {.size = 12, .underline = true, .color = Color{0x00, 0x93, 0x00}, .alignment = Alignment::Center}},
    {.kind = ControlKind::StaticText,
     .name = "PageTwoText",
     .caption = "Page two",
     .bounds = {200, 256, 308, 18},
     .parent = "Pages",
     .page = 1,
     .text = {.size = 12}},
    {.kind = ControlKind::RadioButton,
     .name = "ChoiceA",
     .caption = "Choice A",
     .bounds = {200, 286, 100, 20},
     .anchors = LockLeft | LockBottom,
     .text = {.size = 12}},
    {.kind = ControlKind::RadioButton,
     .name = "ChoiceB",
     .caption = "Choice B",
     .bounds = {304, 286, 100, 20},
     .anchors = LockLeft | LockBottom,
     .text = {.size = 12}},
    {.kind = ControlKind::CheckBox,
     .name = "HelpTagsCheck",
     .caption = "Enable Help Tags",
     .bounds = {12, 330, 140, 20},
     .anchors = LockLeft | LockBottom,
     .text = {.size = 11},
     .value = 1},
    {.kind = ControlKind::PushButton,
     .name = "CancelButton",
     .caption = "Cancel",
     .bounds = {348, 326, 76, 22},
     .anchors = LockRight | LockBottom,
     .text = {.size = 12},
     .cancelButton = true},
    {.kind = ControlKind::PushButton,
     .name = "OKButton",
     .caption = "&OK",
     .bounds = {432, 326, 76, 22},
     .anchors = LockRight | LockBottom,
     .text = {.size = 12},
     .defaultButton = true},
};

// The minimum size equals the starting size of 520 by 360, so the window can be enlarged but never
// made smaller.
inline const WindowSettings kGallerySettings = {
    .title = "Control Gallery", .width = 520, .height = 360, .minWidth = 520, .minHeight = 360};

class GalleryWindow : public Window {
 public:
  // The base class builds every control from kGalleryLayout before the member references below are
  // set up, and they are set up before this body runs. So the handlers assigned here reach real
  // controls.
  GalleryWindow() : Window(kGallerySettings, kGalleryLayout) {
    // Every control built from the layout gets an Open handler that notes "<Name>_Open". The name
    // is captured by value, so it outlives this loop iteration.
    for (Control* control : Controls()) {
      const std::string name = control->Name();
      control->Open = [this, name] { Note(name + "_Open"); };
    }
    LogCheck.Action = [this] { Note("LogCheck_Action"); };
    // The radio handlers read Value() when Action runs. A test can then tell a button being turned
    // on from one being turned off by a sibling.
    FastRadio.Action = [this] { Note(FastRadio.Value() ? "FastRadio_Action on" : "FastRadio_Action off"); };
    ThoroughRadio.Action = [this] {
      Note(ThoroughRadio.Value() ? "ThoroughRadio_Action on" : "ThoroughRadio_Action off");
    };
    ChoiceA.Action = [this] { Note(ChoiceA.Value() ? "ChoiceA_Action on" : "ChoiceA_Action off"); };
    ChoiceB.Action = [this] { Note(ChoiceB.Value() ? "ChoiceB_Action on" : "ChoiceB_Action off"); };
    LevelPopup.Change = [this] { Note("LevelPopup_Change"); };
    QualitySlider.ValueChanged = [this] { Note("QualitySlider_ValueChanged"); };
    YearField.TextChange = [this] { Note("YearField_TextChange"); };
    Tabs.Change = [this] { Note("Tabs_Change"); };
    Pages.Change = [this] { Note("Pages_Change"); };
    OKButton.Action = [this] { Note("OKButton_Action"); };
    CancelButton.Action = [this] { Note("CancelButton_Action"); };
    // The drawing is sized from the canvas. On the 100 by 64 Sketch, it fills light grey, outlines
    // in dark red, writes "Canvas" at (8, 24) and draws a diagonal from (8, 32) to (92, 56).
    Sketch.Paint = [](Graphics& g) {
      g.SetForeColor({0xEE, 0xEE, 0xEE});
      g.FillRect(0, 0, g.Width(), g.Height());
      g.SetForeColor({0x99, 0x00, 0x00});
      g.DrawRect(0, 0, g.Width(), g.Height());
      g.SetTextSize(12);
      g.DrawString("Canvas", 8, 24);
      g.DrawLine(8, 32, g.Width() - 8, g.Height() - 8);
    };
  }

  // This keeps the handler notes in the order the handlers ran, and tests compare the list as a
  // whole.
  std::vector<std::string> events;

  // These references are set up in declaration order after the base Window exists, and each looks
  // up the layout entry of the same name.
  TabPanel& Tabs = Find<TabPanel>("Tabs");
  GroupBox& OptionsGroup = Find<GroupBox>("OptionsGroup");
  CheckBox& LogCheck = Find<CheckBox>("LogCheck");
  RadioButton& FastRadio = Find<RadioButton>("FastRadio");
  RadioButton& ThoroughRadio = Find<RadioButton>("ThoroughRadio");
  PopupMenu& LevelPopup = Find<PopupMenu>("LevelPopup");
  Slider& QualitySlider = Find<Slider>("QualitySlider");
  StaticText& DetailsText = Find<StaticText>("DetailsText");
  EditField& YearField = Find<EditField>("YearField");
  EditField& NotesField = Find<EditField>("NotesField");
  ProgressBar& Progress = Find<ProgressBar>("Progress");
  Canvas& Sketch = Find<Canvas>("Sketch");
  Platform::Rectangle& Swatch = Find<Platform::Rectangle>("Swatch");
  PagePanel& Pages = Find<PagePanel>("Pages");
  StaticText& PageOneText = Find<StaticText>("PageOneText");
  StaticText& PageTwoText = Find<StaticText>("PageTwoText");
  RadioButton& ChoiceA = Find<RadioButton>("ChoiceA");
  RadioButton& ChoiceB = Find<RadioButton>("ChoiceB");
  PushButton& OKButton = Find<PushButton>("OKButton");
  PushButton& CancelButton = Find<PushButton>("CancelButton");

 protected:
  // The window's own open is noted as "Event_Open". The controls' opens are noted as
  // "<Name>_Open".
  void Event_Open() override { Note("Event_Open"); }

 private:
  // Only the handlers installed above add to events.
  void Note(const std::string& event) { events.push_back(event); }
};

}  // namespace GalleryTest
