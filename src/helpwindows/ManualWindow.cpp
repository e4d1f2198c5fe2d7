#include "helpwindows/ManualWindow.h"

#include "core/GlobalThings.h"
#include "helpwindows/ManualContents.h"
#include "helpwindows/ManualWindowLayout.h"
#include "platform/system/MouseCursor.h"
#include "platform/text/Strings.h"

namespace {

constexpr Platform::Color kStressColor{255, 0, 25};

// Puts `word` in bold red before the first byte-exact occurrence of `before`.
void StressBefore(Platform::EditField& field, const std::string& before, const std::string& word) {
  const std::int64_t at = Platform::InStrB(field.Text(), before);
  if (at == 0) return;
  field.SetSelStart(static_cast<int>(at - 1));
  field.SetSelTextColor(kStressColor);
  field.SetSelBold(true);
  field.SetSelText(word);
}

}  // namespace

ManualWindow::ManualWindow() : SingleWindow(ManualWindowLayout::Settings(), ManualWindowLayout::Controls()) {
  BindHandlers();
}

void ManualWindow::BindHandlers() {
  Manual.Open = [this] { Manual_Open(); };
  Manual.MouseEnter = [] { Platform::SetMouseCursor(Platform::MouseCursor::Arrow); };
  Manual.MouseExit = [] { Platform::SetMouseCursor(Platform::MouseCursor::Standard); };
  Manual.KeyDown = [this](const std::string& key) { return Manual_KeyDown(key); };
  StaticText1.Open = [this] { StaticText1_Open(); };
  StaticText1.MouseDown = [this](int x, int y) { return StaticText1_MouseDown(x, y); };
  FindInManual.Action = [this] { FindInManual_Action(); };
  FindString.Open = [this] { FindString_Open(); };
  FindString.KeyDown = [this](const std::string& key) { return FindString_KeyDown(key); };
  FindString.TextChange = [this] { FindString_TextChange(); };
  CloseManual.Action = [this] { CloseManual_Action(); };
}

// Each window starts from the stored text, so the words go in once per window.
void ManualWindow::Manual_Open() {
  StressBefore(Manual, "move it manually", "NOT ");
  StressBefore(Manual, "rename it", "NEVER ");
  Manual.SetSelStart(0);
  Manual.SetReadOnly(true);
}

// The labels stand on the lines by which clicks are told apart.
void ManualWindow::StaticText1_Open() {
  StaticText1.SetTextSize(11);
  StaticText1.SetLineHeight(ManualContents::kLineHeight);
}

void ManualWindow::FindString_Open() { FindString.SetTextSize(11); }

// 0 in either edge means no place was kept.
void ManualWindow::Event_Open() {
  if (GlobalThings::ManualLeft != 0 && GlobalThings::ManualTop != 0) {
    SetLeft(GlobalThings::ManualLeft);
    SetTop(GlobalThings::ManualTop);
  }
}

void ManualWindow::Event_Close() {
  GlobalThings::ManualLeft = Left();
  GlobalThings::ManualTop = Top();
}

void ManualWindow::Event_Activate() { FindString.SetFocus(); }

void ManualWindow::CloseManual_Action() { Close(); }
