// The Edit menu's standard commands, carried out by the focused text field.
#pragma once

#include <optional>
#include <string>

namespace Platform {

class StandardEditing {
 public:
  // Performs the command an Edit item stands for by its standard name
  // (EditUndo, EditCut, EditCopy, EditPaste, EditClear, EditSelectAll) on
  // the focused text field; false for another name or without one.
  static bool Perform(const std::string& itemName);
  // Whether the command of that standard name would change or take
  // something in the focused text field now (Cut and Copy need a
  // selection, Paste an editable field and text on the clipboard); false
  // without a focused field, nothing for another name.
  static std::optional<bool> CanPerform(const std::string& itemName);
};

}  // namespace Platform
