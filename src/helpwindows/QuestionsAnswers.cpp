#include "helpwindows/QuestionsAnswers.h"

#include "helpwindows/HelpTexts.h"

namespace {

using Platform::ControlKind;
using Platform::LockBottom;
using Platform::LockLeft;
using Platform::LockRight;
using Platform::LockTop;

const Platform::WindowSettings kQuestionsAnswersSettings = {
    .className = "QuestionsAnswers",
    .title = "Questions & Answers",
    .kind = Platform::WindowKind::Document,
    .width = 495,
    .height = 370,
    .minWidth = 495,
    .minHeight = 370,
    .maxWidth = 32000,
    .maxHeight = 32000,
    .zoomBox = false,
    .placement = Platform::Placement::MainScreenCentre,
};

const Platform::ControlSpec kQuestionsAnswersLayout[] = {
    {.kind = ControlKind::EditField,
     .name = "textField",
     .caption = HelpTexts::kQuestionsAnswers,
     .bounds = {20, 20, 455, 283},
     .anchors = LockLeft | LockTop | LockRight | LockBottom,
     .text = {.size = 12, .color = Platform::Color{0, 0, 0}},
     .edit = {.multiLine = true, .styled = true, .readOnly = true, .verticalScrollBar = true},
     .backColor = Platform::Color{255, 255, 255}},
    {.kind = ControlKind::PushButton,
     .name = "CloseiWebButton",
     .caption = "Close",
     .bounds = {405, 330, 70, 20},
     .anchors = LockRight | LockBottom,
     .text = {.size = 12},
     .defaultButton = true},
};

struct TextRange {
  int start;
  int length;
};

// The words "Question" and "Answer" of the six label lines, without their
// colons, in the order they are styled.
constexpr TextRange kBoldLabels[] = {{0, 8}, {142, 6}, {1078, 8}, {1318, 6}, {1534, 8}, {1643, 6}};

// After the last answer's full stop, before the text's final CR.
constexpr int kCaretAfterLastAnswer = 1851;

}  // namespace

QuestionsAnswers::QuestionsAnswers() : SingleWindow(kQuestionsAnswersSettings, kQuestionsAnswersLayout) {
  textField.Open = [this] { textField_Open(); };
  CloseiWebButton.Action = [this] { CloseiWebButton_Action(); };
}

void QuestionsAnswers::textField_Open() {
  for (const TextRange& label : kBoldLabels) {
    textField.SetSelStart(label.start);
    textField.SetSelLength(label.length);
    textField.SetSelBold(true);
  }
  textField.SetSelStart(kCaretAfterLastAnswer);
  textField.SetSelLength(0);
  textField.SetReadOnly(true);
  // The window opens on the top of the text although the caret stands at its end.
  textField.SetScrollPosition(0);
}

void QuestionsAnswers::CloseiWebButton_Action() { Close(); }
