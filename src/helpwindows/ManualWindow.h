// The manual window: the program's manual as a read-only styled text on
// the right, a contents list and a find box on the left. It exists at most
// once; the Help menu shows it and printing the manual builds it hidden to
// read its text. Close and the close box destroy it, and the next use
// builds it afresh, at the place where the last one was closed in this run.
#pragma once

#include "platform/ui/EditField.h"
#include "platform/ui/PushButton.h"
#include "platform/ui/SingleWindow.h"
#include "platform/ui/StaticText.h"

#include <cstdint>
#include <string>

class ManualWindow : public Platform::SingleWindow<ManualWindow> {
 public:
  ManualWindow();

  // The controls by name; `Find` of this window is the contents jump.

  Platform::EditField& Manual = Window::Find<Platform::EditField>("Manual");
  Platform::StaticText& StaticText1 = Window::Find<Platform::StaticText>("StaticText1");
  Platform::PushButton& FindInManual = Window::Find<Platform::PushButton>("FindInManual");
  Platform::EditField& FindString = Window::Find<Platform::EditField>("FindString");
  Platform::PushButton& CloseManual = Window::Find<Platform::PushButton>("CloseManual");
  Platform::StaticText& FindMoreMsg = Window::Find<Platform::StaticText>("FindMoreMsg");

  // 1-based position in the manual text where the next search starts; 0:
  // from the start of the text.
  std::int32_t FoundAtChar = 0;

  // Selects the first occurrence of a contents anchor, without its last
  // character, with its line at the top of the view. An anchor that is not
  // in the text changes nothing.
  void Find(const std::string& anchor);
  // Selects the next occurrence of `text` at or after `start` and moves
  // FoundAtChar past its first character; tells the user when there is none.
  void FindTheString(const std::string& text, std::int32_t start);

 protected:
  void Event_Open() override;
  void Event_Close() override;
  void Event_Activate() override;

 private:
  void BindHandlers();
  void Manual_Open();
  void StaticText1_Open();
  void FindString_Open();
  bool StaticText1_MouseDown(int x, int y);
  void FindInManual_Action();
  bool FindString_KeyDown(const std::string& key);
  void FindString_TextChange();
  bool Manual_KeyDown(const std::string& key);
  void CloseManual_Action();
  // The Find button and Return in the find box.
  void SearchFromFindBox();
};
