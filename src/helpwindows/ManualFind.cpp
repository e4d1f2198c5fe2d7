// The manual window's left column: the contents list, which jumps to a
// section, and the find box, whose text is searched for one occurrence
// after the other. Positions in the text are 1-based as the string
// functions give them; the field's selection counts from 0.
#include "core/GlobalThings.h"
#include "core/MessageModule.h"
#include "helpwindows/ManualContents.h"
#include "helpwindows/ManualWindow.h"
#include "platform/text/Strings.h"

namespace {

constexpr std::int32_t kNoteIcon = 0;

// Selects `length` bytes from the 1-based `position`, with their line at
// the top of the view as far as the text can scroll.
void SelectAtTop(Platform::EditField& field, std::int64_t position, std::int64_t length) {
  const int start = static_cast<int>(position - 1);
  field.SetSelStart(start);
  field.SetScrollPosition(field.LineNumAtCharPos(start));
  field.SetSelLength(static_cast<int>(length));
}

}  // namespace

void ManualWindow::Find(const std::string& anchor) {
  const std::int64_t at = Platform::InStr(Manual.Text(), anchor);
  if (at == 0) return;
  SelectAtTop(Manual, at, Platform::Len(anchor) - 1);
}

void ManualWindow::FindTheString(const std::string& text, std::int32_t start) {
  // An empty text is nowhere to be found, and nothing is said about it.
  if (text.empty()) return;
  const std::int64_t at = Platform::InStr(start < 1 ? 1 : start, Manual.Text(), text);
  if (at > 0) {
    SelectAtTop(Manual, at, Platform::Len(text));
    FoundAtChar = static_cast<std::int32_t>(at + 1);
    return;
  }
  const std::string quoted = "\"" + text + "\"";
  MessageModule::Message(start == 0 ? quoted + " not found." : "No more occurrences of " + quoted + " were found.", "",
                         "", kNoteIcon);
  FoundAtChar = 0;
  FindString.SetText("");
  Manual.SetSelLength(0);
  FindMoreMsg.SetVisible(false);
}

// x is not looked at: the whole width of the list counts.
bool ManualWindow::StaticText1_MouseDown(int /*x*/, int y) {
  if (const int label = ManualContents::LabelAt(y); label != 0) {
    Find(std::string(ManualContents::kEntries.at(static_cast<size_t>(label - 1)).anchor));
  }
  Manual.SetFocus();
  return false;
}

void ManualWindow::SearchFromFindBox() {
  if (FindString.Text().empty()) {
    FindMoreMsg.SetVisible(false);
    return;
  }
  FindMoreMsg.SetVisible(true);
  FindTheString(FindString.Text(), FoundAtChar);
  // So that the key F finds the next occurrence.
  Manual.SetFocus();
}

void ManualWindow::FindInManual_Action() { SearchFromFindBox(); }

bool ManualWindow::FindString_KeyDown(const std::string& key) {
  if (key == GlobalThings::brk) SearchFromFindBox();
  return false;
}

void ManualWindow::FindString_TextChange() { FindInManual.SetEnabled(!FindString.Text().empty()); }

bool ManualWindow::Manual_KeyDown(const std::string& key) {
  if (key == "F" || key == "f") FindTheString(FindString.Text(), FoundAtChar);
  return false;
}
